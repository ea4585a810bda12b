/*
 * Works out where title and chart go on a page and composes the title's text. The tighter of width
 * and height sets one scale for both directions. The chart is centred across the page but hangs
 * directly below the title line, so spare height stays at the bottom.
 */
#include "charts/druck/druckseite.h"

#include <algorithm>

#include "charts/diagrammgeometrie.h"

namespace velmora {

namespace {
constexpr double kRand = 36;          // half an inch all round
constexpr double kTitelgroesse = 12;  // points
constexpr double kTitelZeile = 24;    // the title's line, the gap below it included

constexpr const char* kMonate[13] = {"",     "Januar", "Februar", "März",      "April",
                                     "Mai",  "Juni",   "Juli",    "August",    "September",
                                     "Oktober", "November", "Dezember"};
}  // namespace

Druckseite SeiteAnordnen(double breite, double hoehe) {
  Druckseite s;
  s.Schriftgroesse = kTitelgroesse;
  // The floor of one point keeps the scale positive on paper smaller than its margins.
  const double frei = std::max(breite - 2 * kRand, 1.0);
  const double freiHoch = std::max(hoehe - 2 * kRand - kTitelZeile, 1.0);
  // On A4 landscape: 769.89 / 832 = 0.925 against 499.28 / 507 = 0.985, so the width decides and
  // the chart becomes 769.89 × 469.2 points at (36, 60).
  const double mass = std::min(frei / BildBreite, freiHoch / BildHoehe);
  s.Bild.breite = BildBreite * mass;
  s.Bild.hoehe = BildHoehe * mass;
  s.Bild.x = (breite - s.Bild.breite) / 2;
  s.Bild.y = kRand + kTitelZeile;
  s.TitelGrundlinie = kRand + kTitelgroesse;
  return s;
}

std::string Seitentitel(Diagramm diagramm, const Seitenangaben& a) {
  std::string t = DiagrammName(diagramm);
  t += " – ";
  t += a.Objekt;
  t += " – ";
  // Month 0, the whole year, leaves the year alone; the range check also guards the array index.
  if (a.Monat >= 1 && a.Monat <= 12) t += std::string(kMonate[a.Monat]) + ' ';
  t += std::to_string(a.Jahr);
  if (!a.Ort.empty()) {
    t += " – ";
    t += a.Ort;
  }
  t += " – ";
  t += a.Zeitskala;
  return t;
}

}  // namespace velmora
