// The field routines of the year file: a data line is a row of TAB-separated fields, taken from
// the left. Conversions return std::nullopt for a text that is not a valid value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Text before the first TAB, or the whole line when it has none.
std::string_view ErstesFeld(std::string_view zeile);

// Removes the first n fields: n times everything up to and including the first TAB, or the whole
// rest when no TAB is left.
void FelderEntfernen(std::string_view& zeile, int n);

// The text with its first "." replaced by ",".
std::string PunktZuKomma(std::string_view text);

// A whole number: optional leading blanks and sign, then decimal digits and nothing else.
std::optional<long long> GanzeZahl(std::string_view text);

// A number with a decimal comma (the text after PunktZuKomma), optional sign and exponent,
// blanks around it allowed; not a number, not infinite.
std::optional<double> KommaZahl(std::string_view text);

// A clock time hh:mm (hours in characters 1–2, minutes in 4–5) as decimal hours, not reduced to
// a range; `standard` for a text beginning with "-" or "None".
std::optional<double> ZeitFeld(std::string_view text, double standard);

// A date dd.mm.yyyy (day in characters 1–2, month 4–5, year 7–10) as its day number; a day
// the month does not have is no date.
std::optional<double> DatumFeld(std::string_view text);

// Removes trailing characters below code 33 (blanks, TABs, control characters).
std::string_view OhneSteuerzeichenRechts(std::string_view text);
// Removes such characters on both sides.
std::string_view OhneSteuerzeichen(std::string_view text);

}  // namespace velmora
