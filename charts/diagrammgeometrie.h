// The chart's geometry: the plot's size and margins, the pixels of an hour and of a day, and
// how clock times and heights become pixel rows. Every chart is drawn in kGeometrie; a later
// scale or size changes it here, in one place (the names below are its fields for the drawing
// code, which needs them as compile-time constants in its inner loops).
#pragma once

#include "sky/zeitraum.h"
#include "sky/zeitskala.h"

namespace velmora {

struct Diagrammgeometrie {
  int PlotBreite = 732;
  int PlotHoehe = 432;
  int RandLinks = 50;
  int RandRechts = 50;
  int RandUnten = 38;
  int RandOben = 37;

  constexpr int BildBreite() const { return RandLinks + PlotBreite + RandRechts; }
  constexpr int BildHoehe() const { return RandUnten + PlotHoehe + RandOben; }
  // The year view's pixels per day, and a month view's for a month of `tage` days.
  constexpr int PixelProTag() const { return PlotBreite / 366; }
  constexpr double TagBreite(int tage) const { return static_cast<double>(PlotBreite) / tage; }
  // Pixels per hour of the visibility chart: the plot spans 18 hours, 15:00 to 09:00.
  constexpr double ZeitSkala() const { return PlotHoehe / 18.0; }
};

inline constexpr Diagrammgeometrie kGeometrie{};

inline constexpr int PlotBreite = kGeometrie.PlotBreite;
inline constexpr int PlotHoehe = kGeometrie.PlotHoehe;
inline constexpr int RandLinks = kGeometrie.RandLinks;
inline constexpr int RandRechts = kGeometrie.RandRechts;
inline constexpr int RandUnten = kGeometrie.RandUnten;
inline constexpr int RandOben = kGeometrie.RandOben;
inline constexpr int BildBreite = kGeometrie.BildBreite();      // 832
inline constexpr int BildHoehe = kGeometrie.BildHoehe();        // 507
inline constexpr int PixelProTag = kGeometrie.PixelProTag();    // 2, the year view
inline constexpr double ZeitSkala = kGeometrie.ZeitSkala();     // 24 pixels per hour

// Where the chart goes on a target of `breite` × `hoehe` (pixels or points): as large as fits
// without changing its proportions, centred. A chart unit is Massstab target units; the chart's
// corner lies at (X, Y).
struct Einpassung {
  double Massstab = 1;
  double X = 0;
  double Y = 0;
};
constexpr Einpassung Einpassen(double breite, double hoehe) {
  const double k = breite * BildHoehe < hoehe * BildBreite ? breite / BildBreite : hoehe / BildHoehe;
  return {k, (breite - k * BildBreite) / 2, (hoehe - k * BildHoehe) / 2};
}

// Round to nearest, halves to the even neighbour: every pixel position is rounded this way.
// Adding and taking away 1.5 · 2^52 leaves no fraction bits, so the sum is rounded by the
// processor in its default mode, which is this rounding; that is what std::nearbyint does, but
// without its library call, tens of thousands of times per chart. Exact for |v| < 2^51, far
// beyond any pixel (callers hold absurd values to ±10^6 first).
inline int Runde(double v) {
  constexpr double kVerschiebung = 6755399441055744.0;
  return static_cast<int>((v + kVerschiebung) - kVerschiebung);
}

// Height of clock time `zeit` (hours MEZ) with the time scale's correction of its night, in
// pixels and between them: 15:00 is 0, midnight 216, 09:00 432; times after noon count as the
// evening before. Absurd times from a bad file are held a million pixels off, so that the
// rounding cannot overflow; such heights are clipped anyway.
inline double ZeitZuHoehe(double zeit, const NachtKorrektur& korrektur) {
  if (zeit > 12) zeit -= 24;
  zeit += korrektur.Stunden(zeit);
  const double h = zeit * ZeitSkala + PlotHoehe * 0.5;
  if (!(h > -1e6 && h < 1e6)) return h > 0 ? 1e6 : -1e6;
  return h;
}

// The same rounded to the pixel. Inline: the visibility chart converts tens of thousands of
// times per drawing.
inline int ZeitZuY(double zeit, const NachtKorrektur& korrektur) {
  return Runde(ZeitZuHoehe(zeit, korrektur));
}

// The same on the night of date `datum` in time scale `modus`.
inline int ZeitZuY(bool ohneKorrektur, double datum, double zeit, Zeitskala modus, const Zeitraum& z) {
  return ZeitZuY(zeit, Zeitkorrektur(ohneKorrektur, datum, modus, z));
}

// Bitmap row of a height above the bitmap's bottom edge: 507 − v.
inline constexpr int YVonUnten(int v) { return BildHoehe - v; }

// Pixel row of a height above the plot's bottom line.
inline constexpr int ZeileVonHoehe(int h) { return YVonUnten(RandUnten + h); }

// A height above the plot's bottom line twice: rounded to the pixel, which decides every
// comparison (so that the raster chart and the vector chart take the same decisions), and where
// it truly lies, which the vector back end draws.
struct Hoehe {
  int Pixel;
  double Genau;
};
inline bool operator<(Hoehe l, Hoehe r) { return l.Pixel < r.Pixel; }
inline bool operator>(Hoehe l, Hoehe r) { return l.Pixel > r.Pixel; }

}  // namespace velmora
