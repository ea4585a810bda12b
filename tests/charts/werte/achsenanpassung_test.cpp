// Axes fitted to the year's values: round steps around a span, and a fixed scale turned into a
// fitted one that keeps its direction, units and label form.
#include "charts/werte/achsenanpassung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "charts/diagrammgeometrie.h"

namespace velmora::werte {
namespace {

TEST(Achsenanpassung, RundeSchritte) {
  struct Fall {
    const char* name;
    double min, max;
    int hoechstens;
    double von, bis, schritt;
    int stellen;
  };
  const Fall faelle[] = {
      {"Venus' distance, six steps at most", 0.7, 1.7, 6, 0.6, 1.8, 0.2, 1},
      {"the same on the distance axis' 16", 0.7, 1.7, 16, 0.7, 1.7, 0.1, 1},
      {"bounds a hair off a step", 0.7000000001, 1.6999999999, 16, 0.7, 1.7, 0.1, 1},
      {"elongation either side of the Sun", -47, 47, 18, -50, 50, 10, 0},
      {"the full circle is the fixed axis", -179.5, 179.8, 18, -180, 180, 20, 0},
      {"a planet's magnitudes", -4.49, -3.86, 20, -4.5, -3.85, 0.05, 2},
      {"Neptune's magnitude, the smallest step", 7.8, 7.96, 20, 7.8, 7.96, 0.01, 2},
      {"the Moon's distance in 1000 km", 356.4, 406.7, 6, 350, 410, 10, 0},
      {"far beyond the fixed range", 0.3, 35.2, 16, 0, 40, 5, 0},
      {"a constant in the middle of two steps", 1, 1, 16, 0.99, 1.01, 0.01, 2},
      {"a tiny range likewise", 1.0001, 1.0004, 16, 0.99, 1.01, 0.01, 2},
      {"a constant zero", 0, 0, 10, -0.01, 0.01, 0.01, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto r = RundeAchse(f.min, f.max, f.hoechstens);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->Von, f.von);
    EXPECT_DOUBLE_EQ(r->Bis, f.bis);
    EXPECT_DOUBLE_EQ(r->Schritt, f.schritt);
    EXPECT_EQ(r->Stellen, f.stellen);
    EXPECT_LE(std::lround((r->Bis - r->Von) / r->Schritt), f.hoechstens);
  }
  // A bad year file's values keep the fixed axis.
  EXPECT_FALSE(RundeAchse(0, std::numeric_limits<double>::infinity(), 16));
  EXPECT_FALSE(RundeAchse(std::nan(""), 1, 16));
  EXPECT_FALSE(RundeAchse(0, 1e250, 16));
}

// The fitted scale puts its bounds on the plot's lines the way the fixed one does (magnitudes
// brighter higher, a fraction in percent), labels with a decimal comma, and moves a unit that
// makes a label too wide for the margin above the labels.
TEST(Achsenanpassung, SkalaAusDerFesten) {
  struct Fall {
    Diagramm diagramm;
    Wertspanne spanne;
    double unten, oben;  // the table values on the bottom and top lines
    std::string oberste;  // the top line's label
    const char* einheit;
  };
  const Fall faelle[] = {
      {Diagramm::Entfernung, {0.65, 1.73}, 0.6, 1.8, "1,8 AU", nullptr},
      {Diagramm::Entfernung, {28.9, 30.9}, 28.8, 31, "31,0", "AU"},
      {Diagramm::Leuchtkraft, {-4.49, -3.86}, -3.85, -4.5, "-4,50", "m"},
      {Diagramm::Leuchtkraft, {-2.9, 9.6}, 10, -3, " -3 m", nullptr},
      {Diagramm::Beleuchtet, {0.851, 0.999}, 0.84, 1, "100%", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.oberste);
    const auto s = AngepassteSkala(WertdiagrammVon(f.diagramm).Skala, f.spanne);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->HoeheGenau(f.unten), 0, 1e-9);
    EXPECT_NEAR(s->HoeheGenau(f.oben), PlotHoehe, 1e-9);
    const Wertachse& a = s->Achse;
    const double oberer = s->HoeheGenau(a.Von / a.Faktor) > 0 ? a.Von : a.Bis;
    EXPECT_EQ(a.Beschriftung(oberer), f.oberste);
    EXPECT_STREQ(a.Einheit, f.einheit);
  }
}

}  // namespace
}  // namespace velmora::werte
