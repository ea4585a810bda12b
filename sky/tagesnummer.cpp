#include "sky/tagesnummer.h"

#include <cmath>

namespace velmora {

namespace {
// Division rounding towards minus infinity, so that month 0 and month 13 land in the
// neighbouring years and negative counts keep their weekday.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Julian Day Number of a Gregorian date (Fliegel & Van Flandern form); linear in the day, so
// day 0 and day 32 simply step into the neighbouring month.
long long JulianischerTag(long long tag, long long monat, long long jahr) {
  const long long jahre = FloorDiv(monat - 1, 12);
  const long long y = jahr + jahre;
  const long long m = monat - 12 * jahre;  // 1..12
  const long long a = (14 - m) / 12;       // 1 for January and February
  const long long yy = y + 4800 - a;
  const long long mm = m + 12 * a - 3;
  return tag + (153 * mm + 2) / 5 + 365 * yy + FloorDiv(yy, 4) - FloorDiv(yy, 100) +
         FloorDiv(yy, 400) - 32045;
}
}  // namespace

double TagesNummerVon(int tag, int monat, int jahr) {
  return static_cast<double>(JulianischerTag(tag, monat, jahr) - kJdnDerTagesNummerNull);
}

long long JdnVon(const Kalendertag& d) { return JulianischerTag(d.Tag, d.Monat, d.Jahr); }

long long JdnVon(double tagesNummer) {
  return static_cast<long long>(std::floor(tagesNummer)) + kJdnDerTagesNummerNull;
}

Kalendertag KalendertagVonJdn(long long jdn) {
  // Inverse of the Fliegel & Van Flandern day count (Richards' form).
  const long long f = jdn + 1401 + FloorDiv(FloorDiv(4 * jdn + 274277, 146097) * 3, 4) - 38;
  const long long e = 4 * f + 3;
  const long long g = FloorDiv(e % 1461, 4);
  const long long h = 5 * g + 2;
  Kalendertag d;
  d.Tag = static_cast<int>(FloorDiv(h % 153, 5) + 1);
  d.Monat = static_cast<int>((FloorDiv(h, 153) + 2) % 12 + 1);
  d.Jahr = static_cast<int>(FloorDiv(e, 1461) - 4716 + (12 + 2 - d.Monat) / 12);
  return d;
}

Kalendertag KalendertagVon(double tagesNummer) { return KalendertagVonJdn(JdnVon(tagesNummer)); }

int Wochentag(double tagesNummer) {
  const long long n = static_cast<long long>(tagesNummer);
  return static_cast<int>(n - 7 * FloorDiv(n, 7));
}

}  // namespace velmora
