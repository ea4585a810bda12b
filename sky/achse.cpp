#include "sky/achse.h"

#include "sky/zeitraum.h"

namespace velmora {

int ZeitZuY(bool ohneKorrektur, double datum, double zeit, ZeitModus modus, const Zeitraum& z) {
  if (zeit > 12) zeit -= 24;
  if (!ohneKorrektur) {
    if (modus == ZeitModus::MezMesz && z.SommerzeitBeginn < datum && datum <= z.SommerzeitEnde)
      zeit += 1;
    else if (modus == ZeitModus::Ut)
      zeit -= 1;
  }
  const double h = zeit * ZeitSkala + PlotHoehe * 0.5;
  // Absurd times from a bad file must not overflow the conversion; such heights are clipped anyway.
  if (!(h > -1e6 && h < 1e6)) return h > 0 ? 1000000 : -1000000;
  return Runde(h);
}

}  // namespace velmora
