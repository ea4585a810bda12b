#include "charts/diagramme.h"

namespace velmora {

namespace {
Bitmap Weiss() { return Bitmap(BildBreite, BildHoehe); }
}  // namespace

Diagramme::Diagramme(const Schrift& schrift)
    : bilder_{Weiss(), Weiss(), Weiss(), Weiss(), Weiss(), Weiss()},
      leinwaende_{Canvas(bilder_[0], schrift), Canvas(bilder_[1], schrift),
                  Canvas(bilder_[2], schrift), Canvas(bilder_[3], schrift),
                  Canvas(bilder_[4], schrift), Canvas(bilder_[5], schrift)} {}

void Diagramme::Loeschen(Chart c) {
  Canvas& leinwand = Leinwand(c);
  leinwand.Brush.Color = kWeiss;
  // One pixel beyond the bitmap on the right and at the bottom: the fill excludes those edges.
  leinwand.FillRect(0, 0, BildBreite + 1, BildHoehe + 1);
}

void Diagramme::DiagrammeLoeschen() {
  for (int c = 0; c < kAnzahlCharts; ++c) Loeschen(static_cast<Chart>(c));
}

void Diagramme::SichtbarChartLoeschen() { Loeschen(Chart::Sichtbar); }

}  // namespace velmora
