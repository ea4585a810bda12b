#include "charts/diagramme.h"

namespace velmora {

namespace {
Bitmap Weiss(int k) { return Bitmap(BildBreite * k, BildHoehe * k); }
}  // namespace

Diagramme::Diagramme(const Schrift& masse, const Schrift& glyphen, int k)
    : bilder_{Weiss(k), Weiss(k), Weiss(k), Weiss(k), Weiss(k), Weiss(k), Weiss(k)},
      leinwaende_{Leinwand(bilder_[0], masse, glyphen, k), Leinwand(bilder_[1], masse, glyphen, k),
                  Leinwand(bilder_[2], masse, glyphen, k), Leinwand(bilder_[3], masse, glyphen, k),
                  Leinwand(bilder_[4], masse, glyphen, k), Leinwand(bilder_[5], masse, glyphen, k),
                  Leinwand(bilder_[6], masse, glyphen, k)} {}

void Diagramme::Loeschen(Diagramm c) {
  // One pixel beyond the bitmap on the right and at the bottom: the fill excludes those edges.
  LeinwandVon(c).FillRect(0, 0, BildBreite + 1, BildHoehe + 1, kWeiss);
}

}  // namespace velmora
