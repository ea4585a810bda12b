// The sky's year as a whole: one list in time order within the MEZ year, the summer-time
// changes on their Sundays, and what is left out without a site.
#include <gtest/gtest.h>

#include <algorithm>

#include "ephem/himmelsjahr.h"
#include "ephem/zeit.h"

namespace velmora::ephem {
namespace {

// The tests compute the year 2026 through HimmelsjahrVon, with Berlin or with std::nullopt as the
// site, and check the returned list, picking single events by their wording through Finde.
const Standort kBerlin{52.52, 13.40, 34, "Berlin"};

// The first event worded exactly so, or nullptr. The pointer leads into j's own list, so j must
// outlive it; never pass a temporary.
const Himmelsereignis* Finde(const Himmelsjahr& j, const std::string& ereignis) {
  const auto it = std::find_if(j.Ereignisse.begin(), j.Ereignisse.end(),
                               [&](const Himmelsereignis& e) { return e.Ereignis == ereignis; });
  return it == j.Ereignisse.end() ? nullptr : &*it;
}

TEST(Himmelsjahr, EineListeInZeitfolgeInnerhalbDesMezJahres) {
  const Himmelsjahr j = HimmelsjahrVon(2026, kBerlin);
  ASSERT_FALSE(j.Ereignisse.empty());
  EXPECT_TRUE(std::is_sorted(j.Ereignisse.begin(), j.Ereignisse.end(),
                             [](const auto& a, const auto& b) { return a.Ut < b.Ut; }));
  // With the order established, the first and last events bound all the others; the end is
  // exclusive.
  EXPECT_GE(j.Ereignisse.front().Ut, MezTagesbeginn(JdnVon(Kalendertag{1, 1, 2026})));
  EXPECT_LT(j.Ereignisse.back().Ut, MezTagesbeginn(JdnVon(Kalendertag{1, 1, 2027})));
}

TEST(Himmelsjahr, SommerzeitAnDenLetztenSonntagenUmEinsUt) {
  const Himmelsjahr j = HimmelsjahrVon(2026, std::nullopt);
  const Himmelsereignis* beginn = Finde(j, "Beginn der Sommerzeit");
  const Himmelsereignis* ende = Finde(j, "Ende der Sommerzeit");
  ASSERT_TRUE(beginn && ende);
  // A day number counts from noon, so minus 0.5 gives 0h UT: 2461129 for 29 March becomes
  // 2461128.5, plus 1/24 for 01:00 UT.
  EXPECT_DOUBLE_EQ(beginn->Ut, static_cast<double>(JdnVon(Kalendertag{29, 3, 2026})) - 0.5 + 1.0 / 24);
  EXPECT_DOUBLE_EQ(ende->Ut, static_cast<double>(JdnVon(Kalendertag{25, 10, 2026})) - 0.5 + 1.0 / 24);
}

TEST(Himmelsjahr, OhneOrtKeineAngabenVomOrt) {
  const Himmelsjahr mit = HimmelsjahrVon(2026, kBerlin);
  const Himmelsjahr ohne = HimmelsjahrVon(2026, std::nullopt);
  EXPECT_FALSE(ohne.Ort.has_value());
  const Himmelsereignis* perseiden = Finde(ohne, "Meteorstrom Perseiden");
  ASSERT_NE(perseiden, nullptr);
  EXPECT_EQ(perseiden->Angaben.find("Radiant"), std::string::npos) << perseiden->Angaben;
  // The counterpart with a site shows that the word searched for does occur, so its absence above
  // means something.
  EXPECT_NE(Finde(mit, "Meteorstrom Perseiden")->Angaben.find("Radiant"), std::string::npos);
  for (const Himmelsereignis& e : ohne.Ereignisse) EXPECT_NE(e.Art, Rubrik::Bedeckungen);
}

}  // namespace
}  // namespace velmora::ephem
