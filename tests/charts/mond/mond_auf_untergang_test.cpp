#include "charts/mond/zeichne_mond_auf_untergang.h"

#include <initializer_list>
#include <utility>

#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

void MondZeilen(Testleinwand& b, std::initializer_list<std::pair<double, double>> aufgaenge,
                double untergang) {
  for (const auto& [datum, aufgang] : aufgaenge) {
    MondTag t;
    t.Datum = datum;
    t.Zeit(MondTag::Aufgang) = aufgang;
    t.Zeit(MondTag::Untergang) = untergang;
    b.Tabellen->Mond.Anhaengen(t);
  }
}

TEST(ZeichneMondAufUntergang, SilberneKurvenInDerGewaehltenZeitskala) {
  Testleinwand b(2001, 0, velmora::Zeitskala::MezMesz);
  MondZeilen(b, {{Tag(1, 1), 18.0}, {Tag(31, 12), 18.0}}, 6.0);
  ZeichneMondAufUntergang(b.C, b.Sicht());
  // 26 January (column 100): rise at height 72, set at 360.
  EXPECT_EQ(RGB(b.Pixel(100, 397)), "192,192,192");
  EXPECT_EQ(RGB(b.Pixel(100, 109)), "192,192,192");
  EXPECT_EQ(b.Pixel(100, 398), kWeiss);
  // 16 July (column 442) lies in summer time: an hour, 24 pixels, higher.
  EXPECT_EQ(RGB(b.Pixel(442, 373)), "192,192,192");
  EXPECT_EQ(b.Pixel(442, 397), kWeiss);
}

TEST(ZeichneMondAufUntergang, KurveBrichtAussenAbUndSetztInnenNeuAn) {
  Testleinwand b(2001);
  // The rise moves through noon: 10:00 and 11:00 lie above the plot, 13:00 below it, 15:00 on
  // its bottom line. A joined curve would cross the whole chart at the wrap.
  MondZeilen(b,
             {{Tag(1, 1), 10.0}, {Tag(2, 1), 11.0}, {Tag(3, 1), 13.0}, {Tag(4, 1), 15.0},
              {Tag(5, 1), 17.0}, {Tag(6, 1), 19.0}, {Tag(31, 12), 19.0}},
             12.0);  // no sets: the set curve stays above the plot and draws nothing
  ZeichneMondAufUntergang(b.C, b.Sicht());
  for (int x = 50; x <= 55; ++x)
    for (int y = 0; y < BildHoehe; ++y) ASSERT_EQ(b.Pixel(x, y), kWeiss) << x << "," << y;
  EXPECT_EQ(b.Pixel(56, 469), kSilber);  // 4 January, 15:00: back inside, the curve starts
  EXPECT_EQ(b.Pixel(60, 373), kSilber);  // 6 January, 19:00
  EXPECT_EQ(b.Pixel(300, 373), kSilber);
  EXPECT_EQ(b.Pixel(300, 0), kWeiss);
}

}  // namespace
}  // namespace velmora::test
