// The chart of observing time: for each night of the year the hours in which the object stands
// above the (effective) horizon while the sky is dark, as an area over an hours axis, the part
// with the Moon below the horizon in a darker tone; for an object of several curves (the
// overview) each curve's hours as a line in its colour with its name. At the default conditions
// the hours are the lengths of the visibility chart's light-green stretches from the rows, under
// the user's conditions those of its observable stretches (Lage::Beobachtung).
#pragma once

#include <cstddef>
#include <optional>

#include "charts/lage.h"
#include "charts/zeichenflaeche.h"

namespace velmora::werte {

inline constexpr const char* kStatusZeichneBeobachtungszeit = "Beobachtungszeit wird gezeichnet.";
inline constexpr const char* kStatusRasterBeobachtungszeit = "Achsraster \"Beobachtungszeit\" wird erstellt.";
inline constexpr Farbe kBeobachtbarGruen = Rgb(192, 255, 128);  // the visibility chart's light green
inline constexpr Farbe kMondfreiGruen = Rgb(64, 160, 32);

struct Nachtstunden {
  double Stunden = 0;   // observable
  double Mondfrei = 0;  // of those, with the Moon below the horizon
};

// The night of `datum` on curve `kurve` (0 for an object of one table); nullopt without rows or
// outside the year.
std::optional<Nachtstunden> NachtstundenAm(const Lage& lage, std::size_t kurve, double datum);

// The area (or the overview's lines), then the grid with the names over it.
void ZeichneBeobachtungszeit(Zeichenflaeche& c, const Lage& lage);
void ZeichneBeobachtungszeitraster(Zeichenflaeche& c, const Lage& lage);

// Height above the plot's bottom line of `stunden`: 0 to 16 hours, 27 pixels an hour.
double StundenHoehe(double stunden);

}  // namespace velmora::werte
