// Heights of the values on the value charts, in pixels above the plot's bottom line, shared by
// each chart's curve and its grid so that a curve always sits on its own axis.
#pragma once

#include "charts/geometrie.h"

namespace velmora::werte {

// Rounds a height in pixels. An absurd value from a bad year file (huge, infinite, not a number)
// is held 10000 pixels below or above the plot: it lifts the pen like any point off the scale, a
// line to it leaves the bitmap as a line to the true point would, and the conversion to int
// cannot overflow.
inline int Pixelhoehe(double h) {
  constexpr int kWeitAussen = 10000;
  if (!(h > -kWeitAussen)) return -kWeitAussen;
  if (!(h < kWeitAussen)) return kWeitAussen;
  return Runde(h);
}

// Magnitudes of the Moon: 0 on the bottom line, −20 on the top line.
inline int HoeheMondHelligkeit(double mag) { return Pixelhoehe(-mag * HelligkeitSkala); }
// Magnitudes of every other object: +14 on the bottom line, −6 on the top line; 0 at h = 302.
inline int HoeheHelligkeit(double mag) {
  return Pixelhoehe(PlotHoehe * 0.05 * 14 - mag * HelligkeitSkala);
}
// Apparent diameter in arcseconds, 0 to 70.
inline int HoeheDurchmesser(double bogensekunden) {
  return Pixelhoehe(bogensekunden * DurchmesserSkala);
}
// Elongation in degrees, −180 on the bottom line, 0 in the middle, +180 on the top line.
inline int HoeheElongation(double grad) {
  return Pixelhoehe(grad * ElongationSkala + PlotHoehe * 0.5);
}
// Illuminated fraction 0 to 1 (the axis is labelled in percent).
inline int HoeheLeuchtteil(double anteil) { return Pixelhoehe(anteil * TeilSkala * 100); }
// Distance in astronomical units, 0 to 32.
inline int HoeheEntfernung(double ae) { return Pixelhoehe(ae * EntfernungSkala); }

}  // namespace velmora::werte
