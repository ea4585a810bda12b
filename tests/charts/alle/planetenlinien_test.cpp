#include "charts/alle/planetenlinien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charts/alle/planetenfarben.h"
#include "charts/geometrie.h"
#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

using alle::Hell;
constexpr int kMars = 2;  // its place among the overview's curves
constexpr int kAnzahlUebersicht = 7;
const Farbe kMarsFarbe = AngabeVon(Objekt::Mars).Farbe;

// Sunset 17:00, nautical dusk ends 18:00, dawn begins 06:00, sunrise 07:00 (the other twilight
// times in between), every day of 2001.
void Nacht(Testleinwand& t) { t.SonneKonstant({7.0, 17.0, 6.5, 17.5, 6.0, 18.0, 5.5, 18.5}); }

void PlanetKonstant(Testleinwand& t, int planet, double aufgang, double meridian, double untergang) {
  for (double d : {t.Zeitraum.JahrAnfang, t.Zeitraum.JahrEnde}) {
    PlanetTag p;
    p.Datum = d;
    p.Zeiten = {aufgang, meridian, untergang};
    t.Tabellen->Planeten[static_cast<std::size_t>(planet)].Anhaengen(p);
  }
}

// Mars rises at 17:30 in twilight (height 60, row 409): a light line 1 pixel wide. It sets at
// 04:00 in the dark (height 312, row 157): a bold line 2 pixels wide. Its transit at 10:30 is in
// daylight and not drawn, nor is anything of another planet. In summer time (1 July, column
// 412) both lines stand an hour higher, as do the night's edges.
TEST(ZeichnePlanetenlinien, HellInDerDaemmerungKraeftigImDunkelnNichtsAmTag) {
  Testleinwand t(2001, 0, Zeitskala::MezMesz, Objekt::Alle);
  Nacht(t);
  PlanetKonstant(t, kMars, 17.5, 10.5, 4.0);
  alle::ZeichnePlanetenlinien(t.C, t.Sicht());
  const Farbe kraeftig = kMarsFarbe, hell = Hell(kraeftig);
  for (const auto& [x, verschiebung] : {std::pair{100, 0}, std::pair{412, 24}}) {
    EXPECT_EQ(t.Laeufe(x, hell), (std::vector<std::pair<int, int>>{{409 - verschiebung, 409 - verschiebung}})) << x;
    EXPECT_EQ(t.Laeufe(x, kraeftig), (std::vector<std::pair<int, int>>{{157 - verschiebung, 158 - verschiebung}})) << x;
    EXPECT_EQ(t.AnzahlInSpalte(x, kWeiss), BildHoehe - 3) << x;
  }
  // Only Mars's two colours anywhere.
  EXPECT_EQ(t.Anzahl(kWeiss) + t.Anzahl(hell) + t.Anzahl(kraeftig), BildBreite * BildHoehe);
}

// A line that runs from the evening twilight into the dark and out into the morning twilight:
// the rise 4 minutes earlier each day, from 17:00 on 1 January (on sunset: not drawn) across the
// night. Each column's point is light, bold or absent as its height lies in the night.
TEST(ZeichnePlanetenlinien, JederPunktNachSeinemHimmel) {
  Testleinwand t(2001, 0, Zeitskala::Mez, Objekt::Alle);
  Nacht(t);
  for (int i = 0; i < 365; ++i) {
    PlanetTag p;
    p.Zeiten = {std::fmod(17.0 - i * 4.0 / 60 + 24, 24), kKeineZeit, kKeineZeit};
    t.NeueZeile(t.Tabellen->Planeten[kMars], i, p);
  }
  alle::ZeichnePlanetenlinien(t.C, t.Sicht());
  const Farbe kraeftig = kMarsFarbe, hell = Hell(kraeftig);
  for (const alle::Linienspalte& s : alle::Linienspalten(t.Sicht())) {
    const alle::Linienpunkt& p = s.Punkte[kMars][0];
    const int zeile = ZeileVonHoehe(p.Hoehe);
    const int h = p.Hoehe;
    // 17:00 is height 48, 18:00 72, 06:00 360, 07:00 384.
    const alle::Himmel erwartet = h <= 48 || h >= 384 ? alle::Himmel::Tag
                                  : h <= 72 || h >= 360 ? alle::Himmel::Daemmerung
                                                        : alle::Himmel::Dunkel;
    ASSERT_EQ(p.Himmel, erwartet) << s.X;
    // Away from the edges, where a segment joins two kinds, the point shows its kind.
    if (h <= 50 || (h >= 70 && h <= 74) || (h >= 358 && h <= 362) || h >= 382) continue;
    const Farbe f = t.Pixel(s.X, zeile);
    if (erwartet == alle::Himmel::Dunkel) EXPECT_EQ(f, kraeftig) << s.X;
    else EXPECT_EQ(f, hell) << s.X;
  }
  // Nothing in daylight: below sunset's row and above sunrise's row no colour of Mars.
  for (int x = RandLinks; x <= RandLinks + PlotBreite; ++x)
    for (int y : {ZeileVonHoehe(40), ZeileVonHoehe(400)}) EXPECT_EQ(t.Pixel(x, y), kWeiss);
}

// Seven planets whose lines cross each other many times: the names lie inside the plot, just
// above a drawn point of their planet's line, each planet's several times, none on another.
TEST(Planetennamen, UeberIhrerLinieUndNieUebereinander) {
  Testleinwand t(2001, 0, Zeitskala::Mez, Objekt::Alle);
  Nacht(t);
  for (int p = 0; p < kAnzahlUebersicht; ++p)
    for (int i = 0; i < 365; ++i) {
      PlanetTag z;
      const double auf = 19.0 + 4.0 * std::sin((i * (p + 1)) / 40.0 + p);
      z.Zeiten = {auf, kKeineZeit, std::fmod(auf + 8.0, 24.0)};
      t.NeueZeile(t.Tabellen->Planeten[static_cast<std::size_t>(p)], i, z);
    }
  const auto spalten = alle::Linienspalten(t.Sicht());
  const Lage lage = t.Sicht();
  const auto namen = alle::Planetennamen(spalten, lage.Kurven, [&](const char* n) { return t.C.TextWidth(n); });
  std::vector<int> jePlanet(kAnzahlUebersicht);
  for (std::size_t a = 0; a < namen.size(); ++a) {
    const alle::Kasten& k = namen[a].Zelle;
    ++jePlanet[static_cast<std::size_t>(namen[a].Planet)];
    EXPECT_GE(k.Links, RandLinks);
    EXPECT_LE(k.Rechts, RandLinks + PlotBreite);
    EXPECT_GE(k.Oben, RandOben);
    EXPECT_LE(k.Unten, RandOben + PlotHoehe);
    for (std::size_t b = a + 1; b < namen.size(); ++b)
      EXPECT_FALSE(k.Ueberlappt(namen[b].Zelle)) << a << " " << b;
    // The line passes just below the cell's middle column, drawn there.
    const int mitte = (k.Links + k.Rechts) / 2;
    bool darunter = false;
    for (const alle::Linienspalte& s : spalten)
      if (std::abs(s.X - mitte) <= 1)
        for (const alle::Linienpunkt& p : s.Punkte[static_cast<std::size_t>(namen[a].Planet)])
          darunter |= p.Himmel != alle::Himmel::Tag && std::abs(ZeileVonHoehe(p.Hoehe) - k.Unten) <= 3;
    EXPECT_TRUE(darunter) << a;
  }
  for (int n : jePlanet) EXPECT_GE(n, 2);
}

}  // namespace
}  // namespace velmora::test
