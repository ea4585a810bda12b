// Feldleser: takes the fields of one data line from the left and converts them. The first field
// that fails is remembered and every later call returns a neutral value, so a row is filled
// straight through and kept only when Fehler() is empty. The forms the year file writes are read
// inline (import/schnelle_felder.h); any other text goes the long way of import/felder.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "import/felder.h"
#include "import/schnelle_felder.h"

namespace velmora {

struct Feldfehler {
  std::string Beschreibung;  // what was expected, e.g. "ungültige Uhrzeit"
  std::string Feld;          // the offending text as it stands in the file
};

class Feldleser {
 public:
  // `daten` reads the dates of the line's section.
  Feldleser(std::string_view zeile, Datumsleser& daten) : rest_(zeile), daten_(daten) {}

  double Datum();
  double Zeit(double standard) {
    const auto feld = Nehmen();
    if (!feld) return standard;
    if (const auto t = schnell::Uhrzeit(*feld)) return *t;
    return ZeitLangsam(*feld, standard);
  }
  double Zahl() {
    const auto feld = Nehmen();
    if (!feld) return 0;
    if (const auto z = schnell::Zahl(*feld)) return *z;
    return ZahlLangsam(*feld);
  }
  int Ganzzahl(int min, int max, const char* beschreibung);
  std::string_view Text();
  void Ueberspringen();
  // The next field, blanks and control characters around it removed, without taking it.
  std::string_view NaechstesOhneRand() const;

  const std::optional<Feldfehler>& Fehler() const { return fehler_; }

 private:
  static constexpr std::size_t kFeldGrenze = 255;  // a field and its TAB within 255 characters

  // Takes the first field (which with its TAB must end within 255 characters) and drops it.
  std::optional<std::string_view> Nehmen() {
    if (fehler_) return std::nullopt;
    const std::size_t laenge = schnell::FeldLaenge(rest_);
    const std::size_t mitTab = laenge < rest_.size() ? 1 : 0;
    if (laenge + mitTab > kFeldGrenze) return ZuLang(laenge);
    const std::string_view feld = rest_.substr(0, laenge);
    rest_.remove_prefix(laenge + mitTab);
    return feld;
  }
  std::nullopt_t ZuLang(std::size_t laenge);
  // The full conversions, with the message for a text they do not take.
  double ZeitLangsam(std::string_view feld, double standard);
  double ZahlLangsam(std::string_view feld);
  void Melden(const char* beschreibung, std::string_view feld);

  std::string_view rest_;
  Datumsleser& daten_;
  std::optional<Feldfehler> fehler_;
};

}  // namespace velmora
