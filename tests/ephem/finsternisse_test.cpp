// The eclipses and occultations as the sky's year words them: the site's circumstances in the
// details, the clock times in the list's time scale, what is left out or said when the site
// does not see an event; and the share of a disc that another covers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ephem/finsternisse.h"
#include "ephem/scheiben.h"
#include "ephem/zeit.h"

namespace velmora::ephem {
namespace {

const Standort kBerlin{52.52, 13.40, 34, "Berlin"};
const Standort kBurgos{42.3439, -3.6969, 860, "Burgos"};
const Standort kAccra{5.6037, -0.187, 60, "Accra"};

double Ut(int tag, int monat, int jahr, double stunde) {
  return static_cast<double>(JdnVon(Kalendertag{tag, monat, jahr})) - 0.5 + stunde / 24;
}

// A few days of the sky, searched as the year's parts search it.
struct Tage {
  Tage(double von, double bis) : Von(von), Bis(bis), Orte(von - kSuchrandTage, bis + kSuchrandTage, teilung) {}
  Suchjahr Jahr(const Standort* ort, Zeitskala skala = Zeitskala::MezMesz) const {
    return {Orte, 2026, Von, Bis, ort, skala};
  }
  double Von, Bis;
  Arbeitsteilung teilung{1};
  Himmel Orte;
};

TEST(Finsternistexte, SonnenfinsternisAmOrtInDerZeitskalaDerListe) {
  const Tage august(Ut(11, 8, 2026, 0), Ut(14, 8, 2026, 0));
  const Tage februar(Ut(5, 2, 2027, 0), Ut(8, 2, 2027, 0));
  struct Fall {
    const Tage& Zeit;
    const Standort* Ort;
    Zeitskala Skala;
    const char* Ereignis;
    const char* Angaben;
  };
  const Fall faelle[] = {
      // Berlin: the Sun sets eclipsed, 3.5° high at the maximum.
      {august, &kBerlin, Zeitskala::MezMesz, "Partielle Sonnenfinsternis",
       "Beginn 19:15, Ende 20:59, Bedeckung 85 %, Sonnenhöhe 3,5°, Sonne geht verfinstert unter "
       "20:38, zentral total"},
      {august, &kBerlin, Zeitskala::Ut, "Partielle Sonnenfinsternis",
       "Beginn 17:15, Ende 18:59, Bedeckung 85 %, Sonnenhöhe 3,5°, Sonne geht verfinstert unter "
       "18:38, zentral total"},
      // Burgos lies in the path of totality.
      {august, &kBurgos, Zeitskala::MezMesz, "Totale Sonnenfinsternis",
       "Beginn 19:33, Ende 21:22, Totalität 20:28 bis 20:30, Bedeckung 100 %, Sonnenhöhe 8,3°, "
       "Sonne geht verfinstert unter 21:20, zentral total"},
      // Accra sees the ring shortly before sunset.
      {februar, &kAccra, Zeitskala::Ut, "Ringförmige Sonnenfinsternis",
       "Beginn 16:42, Ende 18:55, ringförmige Phase 17:50 bis 17:55, Bedeckung 84 %, "
       "Sonnenhöhe 4,1°, Sonne geht verfinstert unter 18:12, zentral ringförmig"},
  };
  for (const Fall& f : faelle) {
    const auto e = Sonnenfinsternisse(f.Zeit.Jahr(f.Ort, f.Skala));
    ASSERT_EQ(e.size(), 1u) << f.Angaben;
    EXPECT_EQ(e[0].Art, Rubrik::Finsternisse);
    EXPECT_EQ(e[0].Ereignis, f.Ereignis);
    EXPECT_EQ(e[0].Angaben, f.Angaben);
    ASSERT_TRUE(e[0].Dauer);
    EXPECT_LT(e[0].Dauer->VonUt, e[0].Ut);
    EXPECT_GT(e[0].Dauer->BisUt, e[0].Ut);
  }
  // The moment is the maximum at the site: at Berlin 18:08 UT, 23 minutes after the greatest
  // eclipse near Iceland.
  EXPECT_NEAR(Sonnenfinsternisse(august.Jahr(&kBerlin))[0].Ut, Ut(12, 8, 2026, 18 + 8.3 / 60),
              1.0 / 1440);
}

TEST(Finsternistexte, NichtGesehenMitDerArtDerGroesstenFinsternis) {
  const Tage februar(Ut(15, 2, 2026, 0), Ut(5, 3, 2026, 0));
  const auto sonne = Sonnenfinsternisse(februar.Jahr(&kBerlin));
  ASSERT_EQ(sonne.size(), 1u);
  EXPECT_EQ(sonne[0].Ereignis, "Ringförmige Sonnenfinsternis");
  EXPECT_EQ(sonne[0].Angaben, "in Berlin nicht sichtbar");
  EXPECT_FALSE(sonne[0].Dauer);
  // Without a site the kind and nothing more.
  const auto ohne = Sonnenfinsternisse(februar.Jahr(nullptr));
  ASSERT_EQ(ohne.size(), 1u);
  EXPECT_EQ(ohne[0].Ereignis, "Ringförmige Sonnenfinsternis");
  EXPECT_EQ(ohne[0].Angaben, "");
  EXPECT_DOUBLE_EQ(ohne[0].Ut, sonne[0].Ut);

  // The total lunar eclipse of 3 March happens while the Moon is below Berlin's horizon.
  const auto mond = Mondfinsternisse(februar.Jahr(&kBerlin));
  ASSERT_EQ(mond.size(), 1u);
  EXPECT_EQ(mond[0].Ereignis, "Totale Mondfinsternis");
  EXPECT_EQ(mond[0].Angaben,
            "Halbschatten 09:44 bis 15:23, Kernschatten 10:50 bis 14:17, Totalität 12:04 bis "
            "13:03, Größe 1,15, in Berlin nicht sichtbar");
}

TEST(Finsternistexte, MondfinsternisBeimMonduntergang) {
  const Tage tage(Ut(26, 8, 2026, 0), Ut(30, 8, 2026, 0));
  const auto e = Mondfinsternisse(tage.Jahr(&kBerlin));
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Ereignis, "Partielle Mondfinsternis");
  EXPECT_EQ(e[0].Angaben,
            "Halbschatten 03:24 bis 09:02, Kernschatten 04:33 bis 07:52, Größe 0,93, Mondhöhe 0,3°, "
            "Mond geht verfinstert unter 06:17");
  ASSERT_TRUE(e[0].Dauer);
  EXPECT_LT(e[0].Dauer->VonUt, e[0].Ut);
}

TEST(Finsternistexte, BedeckungenNurMitDemMondUeberDemHorizont) {
  // March 2026: the Pleiades by day on the 23rd, Regulus in the evening of the 29th.
  const Tage maerz(Ut(20, 3, 2026, 0), Ut(1, 4, 2026, 0));
  const auto e = Bedeckungen(maerz.Jahr(&kBerlin));
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Ereignis, "Mond bedeckt Plejaden");
  EXPECT_EQ(e[0].Angaben, "Eintritt 08:59, Austritt 09:21, Mondhöhe 11,7° bis 14,8°, am Taghimmel");
  EXPECT_EQ(e[1].Ereignis, "Mond bedeckt Regulus");
  EXPECT_EQ(e[1].Angaben, "Eintritt 20:31, Austritt 21:32, Mondhöhe 41,1° bis 46,3°");
  EXPECT_EQ(e[1].Art, Rubrik::Bedeckungen);
  ASSERT_TRUE(e[1].Dauer);
  EXPECT_DOUBLE_EQ(e[1].Dauer->VonUt, e[1].Ut);
  // Jupiter on 9 October with the Moon 12° below Berlin's horizon: not listed.
  const Tage oktober(Ut(8, 10, 2026, 0), Ut(11, 10, 2026, 0));
  EXPECT_TRUE(Bedeckungen(oktober.Jahr(&kBerlin)).empty());
  EXPECT_TRUE(Bedeckungen(maerz.Jahr(nullptr)).empty());
}

TEST(Finsternistexte, BedeckterAnteilDerScheibe) {
  struct Fall {
    double A, B, C, Anteil;
  };
  const Fall faelle[] = {
      {1, 1, 2.5, 0},                              // apart
      {1, 0.5, 0, 0.25},                           // a small disc within
      {1, 2, 0.5, 1},                              // wholly covered
      {1, 1, 1, (2 * kPi / 3 - std::sqrt(3.0) / 2) / kPi},  // two equal discs, a radius apart
  };
  for (const Fall& f : faelle) EXPECT_NEAR(BedeckterAnteil(f.A, f.B, f.C), f.Anteil, 1e-12) << f.C;
}

}  // namespace
}  // namespace velmora::ephem
