// The kinds of object: the list numbers of the object table, each kind's apparent place seen
// from the site against python3-ephem (referenz_himmelsort.h, made by make_himmelsort_reference.py),
// and a fixed object's elongation from the Sun (referenz_elongation.h, make_elongation_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "app/objekte/auswahl.h"
#include "app/objekte/uebersicht.h"
#include "ephem/vektor.h"
#include "import/jahresdatei.h"
#include "sky/tagesnummer.h"
#include "sky/objekte.h"
#include "tests/app/objekte/arten.h"
#include "tests/app/objekte/referenz_elongation.h"
#include "tests/app/objekte/referenz_himmelsort.h"

namespace velmora {
namespace {

using test::ArtVon;

// Every row has its own number, the list counts them without gaps, and a number leads back to
// its row; the fixed entries have a kind of their own, the own object (the last) and a number
// the list lacks have none.
TEST(Objekttabelle, ListennummernHinUndZurueck) {
  std::set<int> nummern;
  for (const Objektangabe& a : kObjekte) {
    nummern.insert(a.Nummer);
    EXPECT_EQ(ObjektVonNummer(a.Nummer), a.Objekt) << a.Name;
    EXPECT_EQ(&AngabeVon(a.Objekt), &a) << a.Name;
  }
  EXPECT_EQ(nummern.size(), kObjekte.size());
  EXPECT_EQ(*nummern.begin(), kErsteNummer);
  EXPECT_EQ(*nummern.rbegin(), kLetzteNummer);
  EXPECT_EQ(kLetzteNummer - kErsteNummer + 1, static_cast<int>(kObjekte.size()));
  for (int n = kErsteNummer; n <= kLetzteFesteNummer; ++n) {
    const Auswahl a = AuswahlVonNummer(n);
    ASSERT_TRUE(a) << n;
    EXPECT_EQ(a->Angabe().Nummer, n);
  }
  EXPECT_FALSE(AuswahlVonNummer(kLetzteNummer));
  EXPECT_FALSE(AuswahlVonNummer(kLetzteNummer + 1));
  EXPECT_FALSE(ObjektVonNummer(-1));
}

// The Moon's parallax moves it by up to a degree between the Earth's centre and Berlin, so the
// places are the site's (to 30"); its distance is the site's too, within an Earth radius of the
// centre's.
// A star's place is carried from J2000 to the date (aberration, 20", left out).
TEST(Objektarten, OrtAmStandortWiePyEphem) {
  const Standort berlin{referenz::kBerlin[0], referenz::kBerlin[1], referenz::kBerlin[2], "Berlin"};
  for (const referenz::Himmelsortzeile& r : referenz::kHimmelsorte) {
    SCOPED_TRACE(r.Objekt);
    const Auswahl art = ArtVon(r.Objekt);
    ASSERT_TRUE(art);
    const auto ort = art->OrtAm(r.JdUt, berlin);
    ASSERT_TRUE(ort);
    const double dRa = std::remainder(ort->Rektaszension - r.Rektaszension, 24.0) * 15;
    const double grad = 30.0 / 3600;
    EXPECT_NEAR(dRa * std::cos(r.Deklination * ephem::kGrad), 0, grad);
    EXPECT_NEAR(ort->Deklination, r.Deklination, grad);
    // As in the ephemeris' own tests: the two computations' distances agree to 0.1 %.
    EXPECT_NEAR(ort->Abstand, r.Abstand, std::max(1e-3 * r.Abstand, 5e-5));
  }
  // The overview and the own object without coordinates stand nowhere.
  EXPECT_FALSE(ArtVon("Alle Planeten")->OrtAm(referenz::kHimmelsorte[0].JdUt, berlin));
  EXPECT_FALSE(EigenesObjekt("Wega")->OrtAm(referenz::kHimmelsorte[0].JdUt, berlin));
}

// The places for many moments are the single places, to the interpolation of the node tables
// (the Moon's, on a daily grid, within a second of arc).
TEST(Objektarten, OrteImWieOrtAm) {
  const Standort berlin{referenz::kBerlin[0], referenz::kBerlin[1], referenz::kBerlin[2], "Berlin"};
  for (const referenz::Himmelsortzeile& r : referenz::kHimmelsorte) {
    SCOPED_TRACE(r.Objekt);
    const Auswahl art = ArtVon(r.Objekt);
    ephem::Arbeitsteilung teilung(1);
    const ephem::Himmel himmel(r.JdUt - 3, r.JdUt + 3, teilung);
    const std::vector<Ortsverlauf> orte = art->OrteIm(himmel, r.JdUt - 3, r.JdUt + 3);
    ASSERT_EQ(orte.size(), 1u);
    for (const double t : {r.JdUt, r.JdUt + 0.37}) {
      const Himmelsort einzeln = *art->OrtAm(t, berlin);
      const Himmelsort verlauf = HimmelsortVon(orte[0](t), t, berlin);
      const double dRa = std::remainder(verlauf.Rektaszension - einzeln.Rektaszension, 24.0) * 15;
      EXPECT_NEAR(dRa * std::cos(einzeln.Deklination * ephem::kGrad) * 3600, 0, 1);
      EXPECT_NEAR((verlauf.Deklination - einzeln.Deklination) * 3600, 0, 1);
    }
  }
  // The overview has one for each of its planets, the own object without coordinates none.
  ephem::Arbeitsteilung teilung(1);
  const double t = referenz::kHimmelsorte[0].JdUt;
  const ephem::Himmel himmel(t - 1, t + 1, teilung);
  EXPECT_EQ(ArtVon("Alle Planeten")->OrteIm(himmel, t - 1, t + 1).size(), UebersichtPlaneten().size());
  EXPECT_TRUE(EigenesObjekt("Wega")->OrteIm(himmel, t - 1, t + 1).empty());
}

// A fixed object's rows carry its elongation from the Sun at 0:00 MEZ of each day, in the year
// file's steps of 0.1°: within those steps of PyEphem's, its sign changing at the conjunction
// (Aldebaran 5° off the ecliptic, Regulus on it) and at the opposition, a star far from the
// ecliptic never near the Sun. The aberration of the star, 20", is left out.
TEST(Objektarten, FesterOrtMitElongationWiePyEphem) {
  for (const referenz::Elongationszeile& r : referenz::kElongationen) {
    // The MEZ date of the moment: its day number, and the year whose file gives the site.
    const double datum = std::nearbyint(r.JdUt + 0.5 + 1.0 / 24) - static_cast<double>(kJdnDerTagesNummerNull);
    const int jahr = r.JdUt < 2461406.5 ? 2026 : 2027;
    SCOPED_TRACE(std::string(r.Objekt) + " " + std::to_string(r.JdUt));
    const Auswahl art = EigenesObjekt(r.Objekt, Sternort{r.Rektaszension, r.Deklination});
    EXPECT_TRUE(art->Merkmale().FesterOrt);
    const Jahresdatei datei(std::filesystem::path(VELMORA_EXAMPLES) / ("_" + std::to_string(jahr) + ".txt"));
    const Zeitraum z = ZeitraumSetzen(0, jahr);
    Jahrestabellen t;
    Fehlerliste fehler;
    art->ZeilenLesen({datei, z}, t, fehler);
    ASSERT_TRUE(fehler.empty());
    const int k = static_cast<int>(datum - z.JahrAnfang) + 1;
    ASSERT_EQ(t.Planet[k].Datum, datum);
    EXPECT_NEAR(t.Planet[k].ElongGrad, r.Elongation, 0.06);
  }
}

}  // namespace
}  // namespace velmora
