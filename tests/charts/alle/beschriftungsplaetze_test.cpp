// The places taken are kept by strips of columns: a cell is refused by every box it comes within
// a pixel of, across a strip's edge, far off the chart and where a box has no width, exactly as
// when each cell is held against every box.
#include "charts/alle/beschriftungsplaetze.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::alle {
namespace {

TEST(Beschriftungsplaetze, FreiWieGegenJedenKasten) {
  const std::vector<Kasten> genommen = {
      {60, 100, 70, 113},    // across the edge of the first two strips
      {200, 50, 260, 63},    // inside one strip
      {-300, 10, -250, 23},  // left of the chart
      {5000, 10, 5040, 23},  // far right, in the last strip
      {384, 300, 384, 313},  // no width, on a strip's edge: a line left of column 384
      {700, 400, 701, 420},  // a tick one column wide
  };
  Beschriftungsplaetze plaetze;
  for (const Kasten& k : genommen) plaetze.Nehmen(k);
  // Each cell next to a box: touching it (taken) and a pixel off (free).
  const struct {
    Kasten Zelle;
    bool Frei;
  } faelle[] = {
      {{70, 100, 90, 113}, false},  // right of the first, beyond the strip's edge
      {{71, 100, 90, 113}, true},
      {{0, 100, 60, 113}, false},  // left of it, in the other strip
      {{0, 100, 59, 113}, true},
      {{60, 113, 70, 130}, false},  // below
      {{60, 114, 70, 130}, true},
      {{150, 40, 300, 70}, false},  // around a box
      {{-260, 0, -240, 10}, false},  // far left
      {{-249, 0, -240, 10}, true},
      {{5030, 0, 5100, 10}, false},  // far right
      {{1000, 0, 1100, 10}, true},   // in the last strip, clear of the far box
      {{374, 305, 384, 310}, false},  // the box of no width from the left
      {{374, 305, 383, 310}, true},
      {{384, 305, 394, 310}, false},  // and from the right
      {{385, 305, 394, 310}, true},
      {{690, 410, 700, 415}, false},  // beside the tick
      {{690, 410, 699, 415}, true},
  };
  for (const auto& f : faelle) {
    bool frei = true;
    const Kasten weiter{f.Zelle.Links - 1, f.Zelle.Oben - 1, f.Zelle.Rechts + 1, f.Zelle.Unten + 1};
    for (const Kasten& k : genommen) frei = frei && !weiter.Ueberlappt(k);
    ASSERT_EQ(frei, f.Frei) << "table: " << f.Zelle.Links << "," << f.Zelle.Oben;
    EXPECT_EQ(plaetze.Frei(f.Zelle), f.Frei) << f.Zelle.Links << "," << f.Zelle.Oben;
  }
}

}  // namespace
}  // namespace velmora::alle
