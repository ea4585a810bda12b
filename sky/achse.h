// Diagramm geometry shared by all six charts, and the time axis of the visibility chart: clock time
// to height (pixels above the plot's bottom line) in the chosen time scale, height to pixel row.
#pragma once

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

// The hours the time scale adds to a MEZ time on date `datum`: MEZ/MESZ adds one strictly after
// the last Sunday in March up to and including the last Sunday in October, UT takes one away;
// nothing with ohneKorrektur (the hour grid stays at clock positions).
inline int Zeitkorrektur(bool ohneKorrektur, double datum, Zeitskala modus, const Zeitraum& z) {
  if (ohneKorrektur) return 0;
  if (modus == Zeitskala::MezMesz && z.SommerzeitBeginn < datum && datum <= z.SommerzeitEnde)
    return 1;
  return modus == Zeitskala::Ut ? -1 : 0;
}

// Height of clock time `zeit` (hours MEZ) with `korrektur` hours of the time scale added:
// 15:00 is 0, midnight 216, 09:00 432; times after noon count as the evening before. The
// correction is the same for every time of a date, so a caller converting several asks once.
// Inline: the visibility chart converts tens of thousands of times per drawing.
inline int ZeitZuY(double zeit, int korrektur) {
  if (zeit > 12) zeit -= 24;
  if (korrektur != 0) zeit += korrektur;
  const double h = zeit * ZeitSkala + PlotHoehe * 0.5;
  // Absurd times from a bad file must not overflow the conversion; such heights are clipped anyway.
  if (!(h > -1e6 && h < 1e6)) return h > 0 ? 1000000 : -1000000;
  return Runde(h);
}

// The same on date `datum` in time scale `modus`.
inline int ZeitZuY(bool ohneKorrektur, double datum, double zeit, Zeitskala modus, const Zeitraum& z) {
  return ZeitZuY(zeit, Zeitkorrektur(ohneKorrektur, datum, modus, z));
}

// Bitmap row of a height above the bitmap's bottom edge: 507 − v.
inline constexpr int YVonUnten(int v) { return BildHoehe - v; }

}  // namespace velmora
