// The read-out under the mouse on the shipped year 2026 with Jupiter selected.
#include "app/ablesung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "import/leser.h"
#include "sky/achse.h"

namespace velmora {
namespace {

TEST(Ablesung, DatumZeitUndWerte) {
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  auto t = std::make_unique<Jahrestabellen>();
  Fehlerliste f;
  std::string ort;
  LiesDaemmerung(datei, t->Sonne, ort, f);
  LiesMond(datei, t->Mond, f);
  LiesPlanet(datei, 4, *t, f);
  ASSERT_TRUE(f.empty());
  const Zeitraum z = ZeitraumSetzen(0, 2026);
  const Lage lage{*t, z, Zeitskala::Mez, 4, 2026};
  // Column 68 is 10 January (day 9 at two pixels a day); the middle row is midnight.
  const int x = RandLinks + 18, mitte = RandOben + PlotHoehe / 2;
  const auto s = Ablesen(Diagramm::Sichtbarkeit, x, mitte, lage);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Datum, "Sa 10.01.2026  00:00 MEZ");
  EXPECT_EQ(s->Werte,
            "SU 16:13  SA 08:14  dunkel 18:18–06:09  Objekt A 16:04 M 00:20 U 08:32  Mond 67 %");
  const auto e = Ablesen(Diagramm::Elongation, x, mitte, lage);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Datum, "Sa 10.01.2026");
  EXPECT_EQ(e->Werte, "Elongation -179.5°");
  // One hour is 24 pixels higher in UT's scale as in any other.
  const Lage ut{*t, z, Zeitskala::Ut, 4, 2026};
  EXPECT_EQ(Ablesen(Diagramm::Sichtbarkeit, x, mitte - 24, ut)->Datum, "Sa 10.01.2026  01:00 UT");
  EXPECT_FALSE(Ablesen(Diagramm::Entfernung, RandLinks - 1, mitte, lage));
  EXPECT_FALSE(Ablesen(Diagramm::Entfernung, x, 5, lage));
}

}  // namespace
}  // namespace velmora
