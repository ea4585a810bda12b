// The rows of the reference table that make_reference.py computes with python3-ephem.
#pragma once

#include <limits>
#include <vector>

#include "ephem/horizont.h"
#include "ephem/zeit.h"

namespace velmora::ephem::referenz {

inline constexpr double kKein = std::numeric_limits<double>::quiet_NaN();  // no event that date

// The first events of one body on one MEZ date at one of kOrte, JD (UT), in the order of the
// year file's columns: the Sun's rise, set and the begin and end of the three twilights, the
// Moon's rise and set, a planet's rise, transit and set.
struct Horizontzeile {
  int Ort;
  Kalendertag Tag;
  Koerper Objekt;
  std::vector<double> Zeiten;
};

// The day's values at 0:00 MEZ; the Moon's distance in km, the others' in AU.
struct Wertezeile {
  Kalendertag Tag;
  Koerper Objekt;
  double Helligkeit, Durchmesser, Elongation, Beleuchtet, Abstand;
};

// A transit (D), shadow transit (S), occultation (B) or eclipse (V), contacts in JD (UT).
struct Mondkontakt {
  int Mond;
  char Art;
  double Beginn, Ende;
};

// A comet or minor planet of examples/BAHNELEMENTE.TXT at Berlin on one MEZ date: its rise,
// transit and set (JD, UT) and at 0:00 MEZ its apparent geocentric place of date (degrees),
// magnitude, elongation (degrees, + east) and distance (AU).
struct Kleinkoerperzeile {
  const char* Name;
  Kalendertag Tag;
  std::vector<double> Zeiten;
  double Rektaszension, Deklination, Helligkeit, Elongation, Abstand;
};

}  // namespace velmora::ephem::referenz
