// The display range of the selected year: first and last day of the year and of the shown range
// (whole year or one month), the days in the range and the two summer-time Sundays.
#pragma once

namespace velmora {

struct Zeitraum {
  int Monat = 0;            // 0 whole year, 1..12 that month
  int TageImZeitraum = 0;   // days in the shown range
  double JahrAnfang = 0;    // day number of 1 January
  double JahrEnde = 0;      // day number of 31 December
  double ZeitraumAnfang = 0;
  double ZeitraumEnde = 0;
  double SommerzeitBeginn = 0;  // last Sunday in March
  double SommerzeitEnde = 0;    // last Sunday in October
};

// The years the program charts and makes files for.
inline constexpr int kErstesJahr = 1997;
inline constexpr int kLetztesJahr = 2100;

bool IstSchaltjahr(int jahr);

// Range state for month (0 = whole year) of year.
Zeitraum ZeitraumSetzen(int monat, int jahr);

}  // namespace velmora
