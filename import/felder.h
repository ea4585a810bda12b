// The field routines of the year file: a data line is a row of TAB-separated fields, taken from
// the left. Conversions return std::nullopt for a text that is not a valid value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/schnelle_felder.h"

namespace velmora {

// Text before the first TAB, or the whole line when it has none.
std::string_view ErstesFeld(std::string_view zeile);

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

// DatumFeld for the dates of a section one after another. It keeps the month of the last date:
// a year file lists the days of a month in a row, and a day of the same month needs only to be
// checked and added to the month's first day.
class Datumsleser {
 public:
  std::optional<double> Datum(std::string_view text) {
    // A day of the month last read, written as the year file writes it, is taken inline.
    if (text.size() >= 10) {
      const int tag = schnell::ZweiZiffern(text, 0), monat = schnell::ZweiZiffern(text, 3),
                jh = schnell::ZweiZiffern(text, 6), j = schnell::ZweiZiffern(text, 8);
      if (monat == monat_ && jh >= 0 && j >= 0 && jh * 100 + j == jahr_ && tag >= 1 && tag <= tage_)
        return ersterTag_ + static_cast<double>(tag - 1);
    }
    return NeuerMonat(text);
  }

 private:
  // Any other text: read the long way, and its month remembered when it is a date.
  std::optional<double> NeuerMonat(std::string_view text);

  int monat_ = 0, jahr_ = 0;  // 0: no month yet
  int tage_ = 0;              // days in that month
  double ersterTag_ = 0;      // day number of its 1st
};

// Removes trailing characters below code 33 (blanks, TABs, control characters).
std::string_view OhneSteuerzeichenRechts(std::string_view text);
// Removes such characters on both sides.
std::string_view OhneSteuerzeichen(std::string_view text);

}  // namespace velmora
