// Day numbers: every date of the program is a continuous day count (Julian Day Number − 2342031),
// held as a double with an integral value. 1 January 2000 is 109514; number mod 7 is the weekday
// with 0 = Sunday.
#pragma once

namespace velmora {

// Day number of a Gregorian date. Day 0 is the last day of the previous month and month 13 is
// January of the next year (out-of-range months and days normalise the same way), so axis code
// can step over month ends without special cases.
double TagesNummerVon(int tag, int monat, int jahr);

// Weekday of a day number: 0 Sunday, 1 Monday, … 6 Saturday.
int Wochentag(double tagesNummer);

}  // namespace velmora
