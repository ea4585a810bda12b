#include "charts/diagramme.h"

namespace velmora {

namespace {
Bitmap Weiss() { return Bitmap(BildBreite, BildHoehe); }
}  // namespace

Diagramme::Diagramme(const Schrift& schrift)
    : bilder_{Weiss(), Weiss(), Weiss(), Weiss(), Weiss(), Weiss()},
      leinwaende_{Leinwand(bilder_[0], schrift), Leinwand(bilder_[1], schrift),
                  Leinwand(bilder_[2], schrift), Leinwand(bilder_[3], schrift),
                  Leinwand(bilder_[4], schrift), Leinwand(bilder_[5], schrift)} {}

void Diagramme::Loeschen(Diagramm c) {
  Leinwand& leinwand = LeinwandVon(c);
  leinwand.Pinsel.Farbe = kWeiss;
  // One pixel beyond the bitmap on the right and at the bottom: the fill excludes those edges.
  leinwand.FillRect(0, 0, BildBreite + 1, BildHoehe + 1);
}

void Diagramme::DiagrammeLoeschen() {
  for (int c = 0; c < kAnzahlDiagramme; ++c) Loeschen(static_cast<Diagramm>(c));
}

void Diagramme::SichtbarkeitLoeschen() { Loeschen(Diagramm::Sichtbarkeit); }

}  // namespace velmora
