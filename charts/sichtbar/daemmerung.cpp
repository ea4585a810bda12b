#include "charts/sichtbar/daemmerung.h"

#include "charts/zeitkurve.h"

namespace velmora {

void ZeichneDaemmerung(Zeichenflaeche& c, const Lage& lage) {
  // Sunrise and sunset in full blue, then the blue deepens from civil over nautical to
  // astronomical twilight, so the curves read from the outside in.
  constexpr std::array<Zeitkurve, 8> kKurven{{
      {SonnenTag::Aufgang, Rgb(128, 128, 255)},
      {SonnenTag::Untergang, Rgb(128, 128, 255)},
      {SonnenTag::BuergerlichBeginn, Rgb(128, 128, 144)},
      {SonnenTag::BuergerlichEnde, Rgb(128, 128, 144)},
      {SonnenTag::NautischBeginn, Rgb(128, 128, 176)},
      {SonnenTag::NautischEnde, Rgb(128, 128, 176)},
      {SonnenTag::AstronomischBeginn, Rgb(128, 128, 208)},
      {SonnenTag::AstronomischEnde, Rgb(128, 128, 208)},
  }};
  ZeichneZeitkurven(c, lage, lage.Tabellen.Sonne, kKurven, Ausserhalb::Verbinden, 2);
}

}  // namespace velmora
