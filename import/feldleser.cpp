/*
 * Holds the less frequent paths of the field reader: conversions the inline forms did not take,
 * and the recording of the first fault. Once fehler_ is set, Nehmen hands out nothing more.
 */
#include "import/feldleser.h"

namespace velmora {

std::nullopt_t Feldleser::ZuLang(std::size_t laenge) {
  Melden("Feld länger als 255 Zeichen", rest_.substr(0, laenge));
  return std::nullopt;
}

// Later faults are dropped. The text is copied, so the message does not depend on the line's
// buffer.
void Feldleser::Melden(const char* beschreibung, std::string_view feld) {
  if (!fehler_) fehler_ = Feldfehler{beschreibung, std::string(feld)};
}

double Feldleser::ZeitLangsam(std::string_view feld, double standard) {
  if (auto t = ZeitFeld(OhneSteuerzeichen(feld), standard)) return *t;
  Melden("ungültige Uhrzeit", feld);
  return standard;
}

double Feldleser::ZahlLangsam(std::string_view feld) {
  // Both "1.5" and "1,5" give 1.5, while "1.234,5" ends up with two commas and is refused.
  if (auto z = KommaZahl(PunktZuKomma(feld))) return *z;
  Melden("ungültige Zahl", feld);
  return 0;
}

int Feldleser::Ganzzahl(int min, int max, const char* beschreibung) {
  const auto feld = Nehmen();
  if (!feld) return min;
  if (auto z = GanzeZahl(*feld); z && *z >= min && *z <= max) return static_cast<int>(*z);
  Melden(beschreibung, *feld);
  return min;
}

std::string_view Feldleser::Text() { return Nehmen().value_or(std::string_view{}); }

void Feldleser::Ueberspringen() { Nehmen(); }

std::string_view Feldleser::NaechstesOhneRand() const { return OhneSteuerzeichen(ErstesFeld(rest_)); }

}  // namespace velmora
