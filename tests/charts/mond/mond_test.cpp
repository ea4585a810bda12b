#include "charts/mond/zeichne_mond.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "charts/geometrie.h"
#include "charts/sichtbar/sichtbarkeit.h"
#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

const Farbe kHellgruen = Rgb(192, 255, 128);  // the visibility areas a layer is drawn over

// Sunrise 08:00 (height 408) and sunset 16:00 (height 24) all year, in MEZ; no twilight.
constexpr std::array<double, 8> kSonne = {8.0, 16.0, 0, 0, 0, 0, 0, 0};

void MondZeile(Testleinwand& b, double datum, double aufgang, double untergang, double beleuchtet) {
  MondTag t;
  t.Datum = datum;
  t.Zeit(MondTag::Aufgang) = aufgang;
  t.Zeit(MondTag::Untergang) = untergang;
  t.Beleuchtet = beleuchtet;
  b.Tabellen->Mond.Anhaengen(t);
}

void MondKonstant(Testleinwand& b, double aufgang, double untergang, double beleuchtet) {
  MondZeile(b, Tag(1, 1), aufgang, untergang, beleuchtet);
  MondZeile(b, Tag(31, 12), aufgang, untergang, beleuchtet);
}

const Farbe kVollmond = Rgb(248, 200, 24);

TEST(ZeichneMond, VollmondschattenUeberWeissemGrund) {
  Testleinwand b(2001);
  b.SonneKonstant(kSonne);
  MondKonstant(b, 18.0, 6.0, 1.0);  // up from height 72 (row 397) to 360 (row 109)
  ZeichneMond(b.C, b.Sicht());
  EXPECT_EQ(b.Laeufe(100, kVollmond), (std::vector<std::pair<int, int>>{{110, 397}}));
  EXPECT_EQ(b.Pixel(400, 398), kWeiss);  // below moonrise
  EXPECT_EQ(b.Pixel(400, 109), kWeiss);  // moonset itself is the line's end point
}

// Over the object's visibility areas the shade takes their colour AND its own, as if it were
// laid over them as a filter; elsewhere its own colour; the areas outside it stay as they are.
// The night of kSichtbarSonne is dark from height 96 (row 373) to 336 (row 133); the planet
// sets at 02:00 and rises at 22:00, so its areas in column 100 are rows 134–205 and 302–373.
TEST(ZeichneMond, SchattenUeberDenSichtbarkeitsflaechen) {
  constexpr std::array<double, 8> kSichtbarSonne = {6.0, 18.0, 5.5, 18.5, 5.0, 19.0, 4.5, 19.5};
  using Laeufe = std::vector<std::pair<int, int>>;
  struct Fall {
    const char* name;
    double aufgang, untergang;
    Laeufe beide, schatten, gruen;
  };
  const Fall faelle[] = {
      {"up all night", 18.0, 6.0, {{134, 205}, {302, 373}}, {{110, 133}, {206, 301}, {374, 397}}, {}},
      {"rises at 23:00, sets at 03:00", 23.0, 3.0, {{182, 205}}, {{206, 277}}, {{134, 181}, {302, 373}}},
      {"sets at 23:00, rises at 03:00", 3.0, 23.0, {{134, 181}, {302, 373}}, {{110, 133}, {278, 301}, {374, 397}},
       {{182, 205}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testleinwand b(2001);
    b.SonneKonstant(kSichtbarSonne);
    b.PlanetKonstant(2.0, 0.0, 22.0);
    MondKonstant(b, f.aufgang, f.untergang, 1.0);
    const Spaltenflaeche sichtbar = Sichtbarkeitsflaeche(b.Sicht());
    b.C.Flaeche(sichtbar);
    ZeichneMondUeber(b.C, b.Sicht(), sichtbar);
    EXPECT_EQ(b.Laeufe(100, Rgb(192, 200, 0)), f.beide);
    EXPECT_EQ(b.Laeufe(100, kVollmond), f.schatten);
    EXPECT_EQ(b.Laeufe(100, kHellgruen), f.gruen);
  }
}

// Which heights of a column are shaded, with sunset at 24 and sunrise at 408.
struct Fall {
  const char* name;
  double aufgang;
  double untergang;
  std::vector<std::pair<int, int>> schatten;  // [von, bis) in heights
};

TEST(ZeichneMond, SchattetDenTeilDerNachtMitMondUeberDemHorizont) {
  const Fall faelle[] = {
      {"geht in der Nacht auf und unter", 18.0, 6.0, {{72, 360}}},
      {"geht abends unter und vor dem Morgen auf", 4.0, 20.0, {{24, 120}, {312, 408}}},
      {"kein Untergang: vom Aufgang bis Sonnenaufgang", 18.0, 12.0, {{72, 408}}},
      {"kein Aufgang: von Sonnenuntergang bis Untergang", 12.0, 6.0, {{24, 360}}},
      {"weder Auf- noch Untergang", 12.0, 12.0, {}},
      {"die ganze Nacht oben", 14.0, 10.0, {{24, 408}}},
      {"die ganze Nacht unten", 10.0, 14.0, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Testleinwand b(2001);
    b.SonneKonstant(kSonne);
    MondKonstant(b, f.aufgang, f.untergang, 1.0);
    ZeichneMond(b.C, b.Sicht());
    for (int h = -10; h <= PlotHoehe + 10; ++h) {
      bool erwartet = false;
      for (const auto& [von, bis] : f.schatten) erwartet = erwartet || (von <= h && h < bis);
      ASSERT_EQ(b.Pixel(200, ZeileVonHoehe(h)), erwartet ? kVollmond : kWeiss) << "height " << h;
    }
  }
}

TEST(ZeichneMond, SchattenWirdMitDemBeleuchtetenTeilTiefer) {
  EXPECT_EQ(RGB(MondSchatten(0.0)), "248,248,248");
  EXPECT_EQ(RGB(MondSchatten(1.0)), "248,200,24");
  EXPECT_EQ(RGB(MondSchatten(0.99)), "248,201,27");  // truncated, not rounded
  EXPECT_EQ(RGB(MondSchatten(1.3)), "248,200,24");   // clamped
  EXPECT_EQ(RGB(MondSchatten(-0.2)), "248,248,248");
  EXPECT_EQ(RGB(MondSchatten(std::nan(""))), "248,248,248");  // from rows of 1e308: no light

  Testleinwand b(2001);
  b.SonneKonstant(kSonne);
  MondZeile(b, Tag(1, 1), 18.0, 6.0, 0.0);
  MondZeile(b, Tag(11, 1), 18.0, 6.0, 1.0);
  ZeichneMond(b.C, b.Sicht());
  EXPECT_EQ(RGB(b.Pixel(60, 300)), "248,224,136");  // 6 January, halfway: 0.5
  EXPECT_EQ(RGB(b.Pixel(61, 300)), "248,222,125");  // the half-day column after it: 0.55
}

TEST(ZeichneMond, ExtrapolierterTeilEndetBeimVollmond) {
  Testleinwand b(2001);
  b.SonneKonstant(kSonne);
  MondZeile(b, Tag(1, 1), 18.0, 6.0, 0.5);
  MondZeile(b, Tag(2, 1), 18.0, 6.0, 1.0);  // 3 January extrapolates to 1.5
  ZeichneMond(b.C, b.Sicht());
  EXPECT_EQ(RGB(b.Pixel(54, 300)), "248,200,24");
}

TEST(ZeichneMond, OhneMondOderSonnenzeilenNichts) {
  Testleinwand ohneMond(2001);
  ohneMond.SonneKonstant(kSonne);
  ZeichneMond(ohneMond.C, ohneMond.Sicht());
  EXPECT_TRUE(ohneMond.AllesWeiss());

  Testleinwand ohneSonne(2001);
  MondKonstant(ohneSonne, 18.0, 6.0, 1.0);
  ZeichneMond(ohneSonne.C, ohneSonne.Sicht());
  EXPECT_TRUE(ohneSonne.AllesWeiss());
}

TEST(ZeichneMond, MonatsansichtInDerSommerzeitEineStundeSpaeter) {
  Testleinwand b(2001, 7, velmora::Zeitskala::MezMesz);
  b.SonneKonstant(kSonne);
  MondKonstant(b, 18.0, 6.0, 1.0);
  ZeichneMond(b.C, b.Sicht());
  // 16 July: column 50 + Round(15 · 732 / 31) = 404; rise 96, set 384 in MESZ.
  EXPECT_EQ(b.Pixel(404, ZeileVonHoehe(96)), kVollmond);
  EXPECT_EQ(b.Pixel(404, ZeileVonHoehe(95)), kWeiss);
  EXPECT_EQ(b.Pixel(404, ZeileVonHoehe(383)), kVollmond);
  EXPECT_EQ(b.Pixel(404, ZeileVonHoehe(384)), kWeiss);
}

}  // namespace
}  // namespace velmora::test
