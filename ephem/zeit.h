// Time scales of the ephemeris. Times are Julian Dates: "UT" ones are Universal Time (the clock
// of the year file is MEZ = UT + 1 h, never summer time), "TT" ones Terrestrial Time, the
// argument of the planetary theories.
#pragma once

#include "sky/tagesnummer.h"
#include "sky/zeitskala.h"

namespace velmora::ephem {

inline constexpr double kMezMinusUt = 1.0 / 24;  // days

// JD (UT) at which the MEZ date with this day number begins (0:00 MEZ = 23:00 UT the day before).
double MezTagesbeginn(long long jdn);

// A moment as the MEZ date it falls on and its minute of that day (0..1439), rounded to the
// nearest minute but never across midnight: 23:59:40 stays on its date as 23:59.
struct MezMinute {
  long long Jdn = 0;
  int Minute = 0;
};
MezMinute MezMinuteVon(double jdUt);

// A UT moment on the clock of a time scale, as a day number with the day's fraction, rounded to
// the minute: UT itself, MEZ one hour later, MEZ/MESZ another hour later from 1:00 UT of the
// last Sunday in March to 1:00 UT of the last Sunday in October (the moment of a change in the
// time after it).
double InZeitskala(double jdUt, Zeitskala skala);

// ΔT = TT − UT in seconds: the polynomials of Espenak & Meeus (NASA, 2006), 1986–2150.
double DeltaT(double jdUt);
inline double TtVon(double jdUt) { return jdUt + DeltaT(jdUt) / 86400.0; }

// Greenwich apparent sidereal time in radians, 0..2π: mean sidereal time (IAU 1982) plus the
// equation of the equinoxes from the four main nutation terms (good to 0.03 s of time).
double ScheinbareSternzeit(double jdUt);

}  // namespace velmora::ephem
