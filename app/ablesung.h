// The read-out under the mouse: from a chart, a pixel of it and the model's state, the texts the
// status panels show while the cursor rests there (date, clock time, the day's times and the
// curve's value; in Jupiter's month view the moon event or Red Spot transit pointed at). One
// lookup in the tables, no drawing.
#pragma once

#include <optional>
#include <string>

#include "charts/diagramm.h"
#include "charts/lage.h"
#include "ephem/grs_laenge.h"

namespace velmora {

struct Ablesung {
  std::string Datum;   // weekday and date, with the clock time on the visibility chart
  std::string Werte;   // the day's times, the curve's value with its unit, or Jupiter's mark
  bool Marke = false;  // Werte names Jupiter's mark pointed at
};

// What the read-out says for the object at a date its rows do not hold.
inline constexpr const char* kKeineDaten = "keine Daten";

// How near the pointer must come to a moon event's line or a Red Spot ring to name it, in pixels.
inline constexpr int kMarkenAbstand = 3;

// The read-out at pixel (x, y) of chart `diagramm`; nullopt outside the plot or its year. `grs`
// is the Red Spot setting the year file was made with (import/kopfzeilen.h: GrsDerDatei),
// if it names one: a transit's read-out then gives the spot's longitude.
std::optional<Ablesung> Ablesen(Diagramm diagramm, int x, int y, const Lage& lage,
                                const std::optional<GrsAngabe>& grs = std::nullopt);

// The UT moment (JD) that pixel (x, y) of the visibility chart stands for: the night read as
// Ablesen reads it, the clock time back in MEZ; nullopt outside the plot or its year.
std::optional<double> AugenblickAm(int x, int y, const Lage& lage);

}  // namespace velmora
