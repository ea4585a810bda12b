// The display range of the selected year: first and last day of the year and of the shown range
// (whole year or one month), the days in the range and the two summer-time Sundays.
#pragma once

#include <array>
#include <cstddef>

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

// `vorne` + "1997 bis 2100" + `hinten`, made at compile time from the two constants so that a
// help text cannot name another range than the program keeps to.
template <std::size_t V, std::size_t H>
constexpr std::array<char, V + H + 11> JahresbereichText(const char (&vorne)[V], const char (&hinten)[H]) {
  static_assert(kErstesJahr >= 1000 && kLetztesJahr <= 9999, "four digits each");
  std::array<char, V + H + 11> text{};
  std::size_t n = 0;
  const auto schreibe = [&](const char* s, std::size_t laenge) {
    for (std::size_t i = 0; i < laenge; ++i) text[n++] = s[i];
  };
  const auto jahr = [&](int j) {
    for (int stelle = 1000; stelle > 0; stelle /= 10) text[n++] = static_cast<char>('0' + j / stelle % 10);
  };
  schreibe(vorne, V - 1);
  jahr(kErstesJahr);
  schreibe(" bis ", 5);
  jahr(kLetztesJahr);
  schreibe(hinten, H - 1);
  return text;
}

bool IstSchaltjahr(int jahr);

// Range state for month (0 = whole year) of year.
Zeitraum ZeitraumSetzen(int monat, int jahr);

}  // namespace velmora
