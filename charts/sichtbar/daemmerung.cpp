#include "charts/sichtbar/daemmerung.h"

#include "charts/zeitkurve.h"

namespace velmora {

void ZeichneDaemmerung(Canvas& c, const Lage& lage) {
  // Colour per sun-table column 1..8: sunrise and sunset in full blue, then the blue deepens
  // from civil over nautical to astronomical twilight, so the curves read from the outside in.
  constexpr Farbe kFarben[8] = {Rgb(128, 128, 255), Rgb(128, 128, 255), Rgb(128, 128, 144),
                                Rgb(128, 128, 144), Rgb(128, 128, 176), Rgb(128, 128, 176),
                                Rgb(128, 128, 208), Rgb(128, 128, 208)};
  c.Pen.Width = 2;
  for (int spalte = SonnenTag::Aufgang; spalte <= SonnenTag::AstronomischEnde; ++spalte) {
    c.Pen.Color = kFarben[spalte - 1];
    ZeichneZeitkurve(c, lage, lage.Tabellen.Sonne, spalte, Ausserhalb::Verbinden);
  }
}

}  // namespace velmora
