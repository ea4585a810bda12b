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

  double Datum() {
    const auto feld = Nehmen();
    if (!feld) return 0;
    if (const auto d = daten_.Datum(*feld)) return *d;
    Melden("ungültiges Datum", *feld);
    return 0;
  }
  double Zeit(double standard) {
    // "hh:mm" with its TAB is read in place, without looking for the TAB first.
    if (FeldHatLaenge(5) && rest_[2] != '\t')
      if (const auto t = schnell::Uhrzeit(rest_)) return Weiter(5, *t);
    const auto feld = Nehmen();
    if (!feld) return standard;
    if (const auto t = schnell::Uhrzeit(*feld)) return *t;
    return ZeitLangsam(*feld, standard);
  }
  double Zahl() {
    // A number in the usual form that fills its field is read in place.
    std::size_t laenge = 0;
    if (const auto z = schnell::ZahlVorne(rest_, laenge); z && FeldHatLaenge(laenge))
      return Weiter(laenge, *z);
    const auto feld = Nehmen();
    if (!feld) return 0;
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

  // True when the next field is `laenge` characters long (up to a TAB or the end) and no field
  // has failed; such a short field is within the length limit.
  bool FeldHatLaenge(std::size_t laenge) const {
    return !fehler_ && (laenge == rest_.size() || (laenge < rest_.size() && rest_[laenge] == '\t'));
  }
  // Drops the next field of `laenge` characters and its TAB; returns `wert`.
  double Weiter(std::size_t laenge, double wert) {
    rest_.remove_prefix(laenge < rest_.size() ? laenge + 1 : laenge);
    return wert;
  }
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
