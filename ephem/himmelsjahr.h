// Das Himmelsjahr: every sky event of one MEZ year, each at its true moment found on the
// ephemeris, as one list in time order that the lists, the calendar file and the window read.
// The search is split by kind of event; each part is a function of the Suchjahr below that
// returns its events in any order, and HimmelsjahrVon gathers and sorts them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ephem/himmel.h"
#include "ephem/horizont.h"
#include "sky/zeitskala.h"

namespace velmora::ephem {

// The kinds by which the list is filtered and the calendar sorts its entries.
enum class Rubrik { Finsternisse, Mond, Planeten, Konjunktionen, Bedeckungen, Meteorstroeme,
                    Jahreszeiten };
// "Finsternisse", "Mond", …, "Meteorströme", "Jahreszeiten".
const char* RubrikName(Rubrik r);

// A stretch of time, JD UT, von ≤ bis.
struct Zeitspanne {
  double VonUt = 0;
  double BisUt = 0;
};

struct Himmelsereignis {
  double Ut = 0;         // the moment, JD UT (an eclipse: its maximum; an occultation: the
                         // disappearance)
  Rubrik Art = Rubrik::Mond;
  std::string Ereignis;  // what happens, UTF-8, the body first: "Jupiter: Opposition",
                         // "Konjunktion Mond – Venus", "Partielle Sonnenfinsternis"
  std::string Angaben;   // the details, UTF-8, parts joined by ", ": "Abstand 1,2°, Venus
                         // nördlich"; may be empty
  // Eclipses from the first to the last contact at the site (lunar: penumbral begin to end),
  // occultations from disappearance to reappearance; none for an event of a moment.
  std::optional<Zeitspanne> Dauer;
};
// The calendar's identity of an event is the Ereignis text, the site and the moment rounded
// to the UT day: the same event written again keeps it, two events never share it.

// What each part of the search is given.
struct Suchjahr {
  const Himmel& Orte;         // valid from VonUt − 3 d to BisUt + 3 d
  int Jahr = 0;
  double VonUt = 0;           // 1 January 0:00 MEZ
  double BisUt = 0;           // 1 January 0:00 MEZ of the next year (not included)
  const Standort* Ort = nullptr;  // none: only the events that do not depend on the site
  Zeitskala Skala = Zeitskala::MezMesz;  // of the clock times within the details
};
inline constexpr double kSuchrandTage = 3;

struct Himmelsjahr {
  int Jahr = 0;
  std::optional<Standort> Ort;               // none: the geocentric events only
  std::vector<Himmelsereignis> Ereignisse;   // by Ut; an event exactly at BisUt belongs to the next
};

// The year's events (1997..2100) at `ort`; without a site those that do not depend on it. Clock
// times within the details (an eclipse's contacts) are given in `skala`, as the list shows them.
Himmelsjahr HimmelsjahrVon(int jahr, const std::optional<Standort>& ort,
                           Zeitskala skala = Zeitskala::MezMesz);

// The parts, a file each (the Moon's and the planets' in eigenereignisse.cpp, which the object's
// event list shares). A part may return events a little outside [VonUt, BisUt); only those
// inside are kept.
std::vector<Himmelsereignis> Jahreszeiten(const Suchjahr& jahr);     // seasons, perihelion, DST
std::vector<Himmelsereignis> Mondereignisse(const Suchjahr& jahr);   // phases, perigee, apogee
std::vector<Himmelsereignis> Planetenereignisse(const Suchjahr& jahr);
std::vector<Himmelsereignis> Konjunktionen(const Suchjahr& jahr);
std::vector<Himmelsereignis> Meteorstroeme(const Suchjahr& jahr);
// In finsternisse.h: Sonnenfinsternisse, Mondfinsternisse, Bedeckungen.

}  // namespace velmora::ephem
