#include "charts/mond/zeichne_mondphasen.h"

#include <algorithm>
#include <cmath>

#include "charts/geometrie.h"
#include "sky/ereignissuche.h"

namespace velmora {

namespace {

constexpr Farbe kHell = Rgb(255, 236, 140);  // the lit part
constexpr Farbe kDunkel = Rgb(0, 0, 0);

// The phase symbol centred on (x, y): a disc of diameter 2r + 1 outlined in black, lit as the
// Moon appears from the north: the first quarter lit on the right, the last on the left.
void Symbol(Zeichenflaeche& c, int x, int y, int r, Mondphase phase) {
  const Stift rand{kDunkel};
  c.Ellipse(x - r, y - r, x + r + 1, y + r + 1, rand, phase == Mondphase::Neumond ? kDunkel : kHell);
  if (phase != Mondphase::ErstesViertel && phase != Mondphase::LetztesViertel) return;
  // The dark half, column by column inside the outline.
  const int seite = phase == Mondphase::ErstesViertel ? -1 : 1;
  for (int dx = 0; dx < r; ++dx) {
    const int halb = static_cast<int>(std::sqrt(double(r * r - dx * dx)));
    c.Linie(x + seite * dx, y - halb, x + seite * dx, y + halb + 1, rand);
  }
}

}  // namespace

void ZeichneMondphasen(Zeichenflaeche& c, const Lage& lage) {
  const Ansicht a = SichtbarAnsicht(lage.Zeitraum);
  for (const Phasentermin& t : Mondphasen(lage.Tabellen.Mond)) {
    if (t.Datum < a.Anfang || t.Datum > a.Ende + 1) continue;
    if (a.Monatsansicht) {
      // The month view's days are wide: the symbol stands at the moment, just above the date axis.
      const int x = RandLinks + Runde((t.Datum - a.Anfang) * a.ProTag);
      Symbol(c, x, ZeileVonHoehe(7), 5, t.Phase);
    } else if (t.Phase == Mondphase::Neumond || t.Phase == Mondphase::Vollmond) {
      Symbol(c, a.X(std::floor(t.Datum)), ZeileVonHoehe(PlotHoehe + 6), 3, t.Phase);
    }
  }
}

}  // namespace velmora
