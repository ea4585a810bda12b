#include "import/feldleser.h"

#include "import/felder.h"

namespace velmora {

namespace {
constexpr std::size_t kFeldGrenze = 255;  // a field and its TAB within 255 characters
}

std::optional<std::string_view> Feldleser::Nehmen() {
  if (fehler_) return std::nullopt;
  const std::string_view feld = ErstesFeld(rest_);
  const bool mitTab = feld.size() < rest_.size();
  if (feld.size() + (mitTab ? 1 : 0) > kFeldGrenze) {
    Melden("Feld länger als 255 Zeichen", feld);
    return std::nullopt;
  }
  FelderEntfernen(rest_, 1);
  return feld;
}

void Feldleser::Melden(const char* beschreibung, std::string_view feld) {
  if (!fehler_) fehler_ = Feldfehler{beschreibung, std::string(feld)};
}

double Feldleser::Datum() {
  const auto feld = Nehmen();
  if (!feld) return 0;
  if (auto d = DatumFeld(*feld)) return *d;
  Melden("ungültiges Datum", *feld);
  return 0;
}

double Feldleser::Zeit(double standard) {
  const auto feld = Nehmen();
  if (!feld) return standard;
  if (auto t = ZeitFeld(OhneSteuerzeichen(*feld), standard)) return *t;
  Melden("ungültige Uhrzeit", *feld);
  return standard;
}

double Feldleser::Zahl() {
  const auto feld = Nehmen();
  if (!feld) return 0;
  if (auto z = KommaZahl(PunktZuKomma(*feld))) return *z;
  Melden("ungültige Zahl", *feld);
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
