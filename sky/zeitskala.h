// The time scales of the visibility chart and what a scale adds to the MEZ clock times of one
// night (summer time, UT).
#pragma once

#include <cmath>

#include "sky/zeitraum.h"

namespace velmora {

// Time scale of the visibility chart.
enum class Zeitskala : int { MezMesz = 0, Mez = 1, Ut = 2 };

// A moment on the clock of a time scale: the minutes since 0:00 of day number 0 and the clock's
// name as a time is written with it ("MEZ", "MESZ", "UT").
struct Uhrminute {
  double Minute;
  const char* Name;
};
// The MEZ moment `mezMinute` (a whole minute since 0:00 MEZ of day number 0) on the clock of
// `skala`: UT one hour earlier, MESZ one hour later from 2:00 MEZ of the last Sunday in March up
// to 2:00 MEZ of the last Sunday in October (the moment of a change in the time after it). In
// whole minutes, so that the hour added cannot leave a moment a hair before midnight.
Uhrminute AufUhr(double mezMinute, Zeitskala skala);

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

}  // namespace velmora
