// Diagramm geometry shared by all six charts, and the time axis of the visibility chart: clock time
// to height (pixels above the plot's bottom line) in the chosen time scale, height to pixel row.
#pragma once

#include <cmath>

#include "sky/zeitraum.h"

namespace velmora {

inline constexpr int PlotBreite = 732;
inline constexpr int PlotHoehe = 432;
inline constexpr int RandLinks = 50;
inline constexpr int RandRechts = 50;
inline constexpr int RandUnten = 38;
inline constexpr int RandOben = 37;
inline constexpr int BildBreite = RandLinks + PlotBreite + RandRechts;  // 832
inline constexpr int BildHoehe = RandUnten + PlotHoehe + RandOben;      // 507
inline constexpr int PixelProTag = PlotBreite / 366;                    // 2, the year view
inline constexpr double ZeitSkala = PlotHoehe / 18.0;                   // 24 pixels per hour

// Time scale of the visibility chart.
enum class Zeitskala : int { MezMesz = 0, Mez = 1, Ut = 2 };

// Round to nearest, halves to the even neighbour: every pixel position is rounded this way.
// Adding and taking away 1.5 · 2^52 leaves no fraction bits, so the sum is rounded by the
// processor in its default mode, which is this rounding; that is what std::nearbyint does, but
// without its library call, tens of thousands of times per chart. Exact for |v| < 2^51, far
// beyond any pixel (callers hold absurd values to ±10^6 first).
inline int Runde(double v) {
  constexpr double kVerschiebung = 6755399441055744.0;
  return static_cast<int>((v + kVerschiebung) - kVerschiebung);
}

// The hours the time scale adds to the MEZ clock times of one night: UT takes one away; MEZ/MESZ
// adds one while summer time holds, and on the two nights of the clock change that depends on
// the clock time, so the night carries the stretch of its clock times that lies in summer time.
struct NachtKorrektur {
  int grund = 0;                       // hours outside summer time
  double sommerAb = 0, sommerBis = 0;  // clock times (after the noon wrap) in [sommerAb, sommerBis)

  int Stunden(double zeit) const { return grund + (zeit >= sommerAb && zeit < sommerBis ? 1 : 0); }
};

// The correction for the night that begins on date `datum`. A clock time t of that night (in
// (−12, 12] after the noon wrap) is the MEZ instant night + 1 + t/24; summer time holds from
// 02:00 MEZ of the last Sunday in March up to 02:00 MEZ of the last Sunday in October, when the
// clocks are changed. A column between two days (year and month view) shows the night of its
// day, so on the night of the change its evening and its morning each keep the clock time that
// held then. Nothing with ohneKorrektur (the hour grid stays at clock positions). A night is
// computed once for all its clock times.
inline NachtKorrektur Zeitkorrektur(bool ohneKorrektur, double datum, Zeitskala modus, const Zeitraum& z) {
  if (ohneKorrektur || modus == Zeitskala::Mez) return {};
  if (modus == Zeitskala::Ut) return {-1};
  const double nacht = std::floor(datum);
  return {0, 24 * (z.SommerzeitBeginn - nacht - 1) + 2, 24 * (z.SommerzeitEnde - nacht - 1) + 2};
}

// Height of clock time `zeit` (hours MEZ) with the time scale's correction of its night:
// 15:00 is 0, midnight 216, 09:00 432; times after noon count as the evening before.
// Inline: the visibility chart converts tens of thousands of times per drawing.
inline int ZeitZuY(double zeit, const NachtKorrektur& korrektur) {
  if (zeit > 12) zeit -= 24;
  zeit += korrektur.Stunden(zeit);
  const double h = zeit * ZeitSkala + PlotHoehe * 0.5;
  // Absurd times from a bad file must not overflow the conversion; such heights are clipped anyway.
  if (!(h > -1e6 && h < 1e6)) return h > 0 ? 1000000 : -1000000;
  return Runde(h);
}

// The same on the night of date `datum` in time scale `modus`.
inline int ZeitZuY(bool ohneKorrektur, double datum, double zeit, Zeitskala modus, const Zeitraum& z) {
  return ZeitZuY(zeit, Zeitkorrektur(ohneKorrektur, datum, modus, z));
}

// Bitmap row of a height above the bitmap's bottom edge: 507 − v.
inline constexpr int YVonUnten(int v) { return BildHoehe - v; }

}  // namespace velmora
