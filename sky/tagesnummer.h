// Day numbers: every date of the program is a continuous day count (Julian Day Number minus
// kJdnDerTagesNummerNull), held as a double with an integral value. 1 January 2000 is 109514;
// number mod 7 is the weekday with 0 = Sunday.
#pragma once

namespace velmora {

// The Julian Day Number of day number 0.
inline constexpr long long kJdnDerTagesNummerNull = 2342031;

// A Gregorian date.
struct Kalendertag {
  int Tag = 1;
  int Monat = 1;
  int Jahr = 2000;
};

// Day number of a Gregorian date. Day 0 is the last day of the previous month and month 13 is
// January of the next year (out-of-range months and days normalise the same way), so axis code
// can step over month ends without special cases.
double TagesNummerVon(int tag, int monat, int jahr);

// The date of the day a day number (or any moment of it) falls on.
Kalendertag KalendertagVon(double tagesNummer);

// Julian Day Number of a date, of the day a day number falls on, and back.
long long JdnVon(const Kalendertag& d);
long long JdnVon(double tagesNummer);
Kalendertag KalendertagVonJdn(long long jdn);

// Weekday of a day number: 0 Sunday, 1 Monday, … 6 Saturday.
int Wochentag(double tagesNummer);

}  // namespace velmora
