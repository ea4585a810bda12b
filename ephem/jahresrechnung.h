// The contents of one year file for one site, computed: per day the rise, set and transit
// times and the day's values of the Sun, the Moon and the planets, and the observable Jupiter
// phenomena. Dates are Julian Day Numbers of MEZ dates; times are whole MEZ minutes of the day.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephem/arbeitsteilung.h"
#include "ephem/erscheinung.h"
#include "ephem/horizont.h"
#include "ephem/jupiter.h"
#include "platform/fehler.h"

namespace velmora::ephem {

using Uhrzeit = std::optional<int>;  // minute of the MEZ day 0..1439; none: no such event that day

// One day of a body. Zeiten: the Sun's eight (rise, set, then the begin and end of civil,
// nautical and astronomical twilight), the Moon's two (rise, set), a planet's three (rise,
// transit, set). Werte: at 0:00 MEZ, for all but the Sun.
struct Tageszeile {
  long long Jdn = 0;
  std::vector<Uhrzeit> Zeiten;
  std::optional<Erscheinung> Werte;
};

struct GrfZeile {
  long long Jdn = 0;
  std::vector<int> Durchgaenge;  // one or two
};

struct JMondZeile {
  long long Jdn = 0;  // date of the begin
  int Beginn = 0;
  int Mond = 0;
  std::string Art;
  int Ende = 0;  // on the date of the begin or the next
};

inline constexpr std::size_t kHoechstensJMondZeilen = 400;  // what the reader holds

struct Jahresdaten {
  std::array<std::vector<Tageszeile>, 10> Tage;  // by Index(Koerper), one row per day
  std::vector<GrfZeile> Grf;
  std::vector<JMondZeile> JMonde;
  std::size_t JMondeWeggelassen = 0;  // observable events beyond kHoechstensJMondZeilen, left out
};

// Consecutive MEZ dates: a year, or a few days for a test.
struct Tagesfolge {
  long long ErsterJdn = 0;
  int Tage = 0;
};
Tagesfolge JahrAlsTagesfolge(int jahr);

// How a computation runs: on how many threads (1 or 2), stopped by what, reporting to whom.
struct Steuerung {
  int Threads = 1;
  const Halt* Abbruch = nullptr;
  Fortschritt Meldung;  // called from the working threads, one call at a time
};

// The data of the file; Fehler::Abbruch() once the Halt is set. The data do not depend
// on the number of threads.
Ergebnis<Jahresdaten> Berechnen(const Tagesfolge& tage, const Standort& ort, const GrsAngabe& grs,
                                const Steuerung& steuerung);
// The same in the calling thread alone.
Jahresdaten Berechnen(const Tagesfolge& tage, const Standort& ort, const GrsAngabe& grs);

// For each of `tage` dates from `ersterJdn` on, the first of the moments (UT) that falls on it
// once rounded to the MEZ minute.
std::vector<Uhrzeit> NachDatum(const std::vector<double>& zeitenUt, long long ersterJdn, int tage);

}  // namespace velmora::ephem
