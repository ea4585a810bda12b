#include "sky/tagesnummer.h"

namespace velmora {

namespace {
// Floor division, so that month 0 and month 13 land in the neighbouring years.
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

constexpr long long kTagesNummerNull = 2342031;  // JDN of day number 0
}  // namespace

double TagesNummerVon(int tag, int monat, int jahr) {
  return static_cast<double>(JulianischerTag(tag, monat, jahr) - kTagesNummerNull);
}

int Wochentag(double tagesNummer) {
  const long long n = static_cast<long long>(tagesNummer);
  return static_cast<int>(n - 7 * FloorDiv(n, 7));
}

}  // namespace velmora
