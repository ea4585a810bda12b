// Feldleser: takes the fields of one data line from the left and converts them. The first field
// that fails is remembered and every later call returns a neutral value, so a row is filled
// straight through and kept only when Fehler() is empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct Feldfehler {
  std::string Beschreibung;  // what was expected, e.g. "ungültige Uhrzeit"
  std::string Feld;          // the offending text as it stands in the file
};

class Feldleser {
 public:
  explicit Feldleser(std::string_view zeile) : rest_(zeile) {}

  double Datum();
  double Zeit(double standard);
  double Zahl();
  int Ganzzahl(int min, int max, const char* beschreibung);
  std::string_view Text();
  void Ueberspringen();
  // The next field, blanks and control characters around it removed, without taking it.
  std::string_view NaechstesOhneRand() const;

  const std::optional<Feldfehler>& Fehler() const { return fehler_; }

 private:
  // Takes the first field (which with its TAB must end within 255 characters) and drops it.
  std::optional<std::string_view> Nehmen();
  void Melden(const char* beschreibung, std::string_view feld);

  std::string_view rest_;
  std::optional<Feldfehler> fehler_;
};

}  // namespace velmora
