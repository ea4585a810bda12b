// The sky's year of the year shown: its events at the year file's site, and their lines in a
// time scale, for the lists, the window's table and the calendar file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ephem/himmelsjahr.h"
#include "ephem/zeit.h"
#include "sky/zeitskala.h"

namespace velmora {

struct HimmelsjahrDerDatei {
  ephem::Himmelsjahr Jahr;
  // Why the events are geocentric: the year file gives no readable site (else empty).
  std::string OhneOrt;
};

// The events of `jahr` at the site of its year file in `ordner` (line 2's settings when the file
// is ours, else its location line); without a readable site the geocentric events only. The
// clock times within the details are those of `skala`, the time scale the list is shown in.
HimmelsjahrDerDatei HimmelsjahrIn(const std::filesystem::path& ordner, int jahr,
                                  Zeitskala skala = Zeitskala::MezMesz);

// The moment as a day number with the day's fraction in the time scale, rounded to the minute
// (ephem/zeit.h: the details of the events give their clock times the same way).
using ephem::InZeitskala;

// "TT.MM.JJJJ<TAB>HH:MM<TAB>Ereignis<TAB>Angaben" in the time scale.
std::string HimmelsjahrZeile(const ephem::Himmelsereignis& e, Zeitskala skala);

// "Berlin (52,52° N, 13,40° O, 34 m)".
std::string OrtText(const Standort& ort);

}  // namespace velmora
