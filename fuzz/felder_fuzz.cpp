// Differential fuzz target of the year file's field reading: the inline forms of
// import/schnelle_felder.h, the remembered month of Datumsleser and the in-place reading of
// Feldleser must give exactly what a plain reading gives (from_chars for numbers, a loop for the
// field length, the full conversions of import/felder.h for times and dates), bit for bit, or
// leave the text to the long way. Any difference traps.
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "import/feldleser.h"
#include "import/felder.h"
#include "import/schnelle_felder.h"
#include "sky/tagesnummer.h"

namespace velmora {
namespace {

void Pruefen(bool gleich) {
  if (!gleich) __builtin_trap();
}

bool Bitgleich(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Gleich(const std::optional<double>& a, const std::optional<double>& b) {
  return a.has_value() == b.has_value() && (!a || Bitgleich(*a, *b));
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

std::size_t FeldLaengeEinfach(std::string_view zeile) {
  std::size_t i = 0;
  while (i < zeile.size() && zeile[i] != '\t') ++i;
  return i;
}

int ZweiZiffernEinfach(std::string_view text, std::size_t von) {
  if (!IstZiffer(text[von]) || !IstZiffer(text[von + 1])) return -1;
  int wert = -1;
  std::from_chars(text.data() + von, text.data() + von + 2, wert);
  return wert;
}

// "-"? digits ("." digits)?, at most 15 digits, read by from_chars.
std::optional<double> ZahlVorneEinfach(std::string_view text, std::size_t& laenge) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const std::size_t vorne = i;
  while (i < text.size() && IstZiffer(text[i])) ++i;
  std::size_t ziffern = i - vorne;
  if (ziffern == 0) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    const std::size_t punkt = ++i;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    if (i == punkt) return std::nullopt;
    ziffern += i - punkt;
  }
  if (ziffern > 15) return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + i, wert);
  Pruefen(fehler == std::errc{} && ende == text.data() + i);
  laenge = i;
  return wert;
}

// A date dd.mm.yyyy read afresh every time, with no month remembered.
std::optional<double> DatumEinfach(std::string_view text) {
  const auto teil = [text](std::size_t von, std::size_t laenge) {
    return von < text.size() ? text.substr(von, laenge) : std::string_view{};
  };
  const auto tag = GanzeZahl(teil(0, 2)), monat = GanzeZahl(teil(3, 2)),
             jahr = GanzeZahl(teil(6, 4));
  if (!tag || !monat || !jahr || *monat < 1 || *monat > 12 || *jahr < 1 || *tag < 1)
    return std::nullopt;
  const int t = static_cast<int>(*tag), m = static_cast<int>(*monat), j = static_cast<int>(*jahr);
  // The day after the last of the month falls into the next month.
  const double naechster = m == 12 ? TagesNummerVon(1, 1, j + 1) : TagesNummerVon(1, m + 1, j);
  const double datum = TagesNummerVon(1, m, j) + (t - 1);
  if (datum >= naechster) return std::nullopt;
  return datum;
}

void FeldleserPruefen(std::string_view zeile, unsigned plan, Datumsleser& daten) {
  Feldleser felder(zeile, daten);
  std::string_view rest = zeile;
  for (int i = 0; i < 8; ++i, plan >>= 2) {
    // The plain way: the field up to its TAB, within 255 characters with it.
    const std::size_t laenge = FeldLaengeEinfach(rest);
    const bool mitTab = laenge < rest.size();
    const bool zuLang = laenge + (mitTab ? 1 : 0) > 255;
    const std::string_view feld = rest.substr(0, laenge);
    rest.remove_prefix(laenge + (mitTab ? 1 : 0));
    std::optional<double> erwartet;
    double wert = 0, standard = 0;
    switch (plan & 3) {
      case 0:
        wert = felder.Datum();
        erwartet = DatumEinfach(feld);
        break;
      case 1:
        standard = i % 2 ? 12.0 : 0.0;
        wert = felder.Zeit(standard);
        erwartet = ZeitFeld(OhneSteuerzeichen(feld), standard);
        break;
      default:
        wert = felder.Zahl();
        erwartet = KommaZahl(PunktZuKomma(feld));
        break;
    }
    if (zuLang || !erwartet) {
      Pruefen(felder.Fehler().has_value() && felder.Fehler()->Feld == feld);
      return;
    }
    Pruefen(!felder.Fehler() && Bitgleich(wert, *erwartet));
  }
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
  using namespace velmora;
  const std::string_view text(reinterpret_cast<const char*>(bytes), groesse);

  // Every start within the first words, so that a TAB meets every place of an 8-byte word.
  for (std::size_t von = 0; von < 16 && von <= text.size(); ++von)
    Pruefen(schnell::FeldLaenge(text.substr(von)) == FeldLaengeEinfach(text.substr(von)));

  for (std::size_t von = 0; von + 1 < text.size() && von < 64; ++von)
    Pruefen(schnell::ZweiZiffern(text, von) == ZweiZiffernEinfach(text, von));

  // Each line is read as a time, a number and a date, from each of its first places.
  Datumsleser daten;
  unsigned plan = groesse > 0 ? bytes[0] * 0x01010101u : 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t lf = rest.find('\n');
    const std::string_view zeile = rest.substr(0, lf);
    rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
    for (std::size_t von = 0; von < 4 && von <= zeile.size(); ++von) {
      const std::string_view z = zeile.substr(von);
      // Uhrzeit takes a time only where both digit pairs stand; then it is ZeitFeld's.
      const auto zeit = schnell::Uhrzeit(z);
      const bool paare = z.size() >= 5 && ZweiZiffernEinfach(z, 0) >= 0 && ZweiZiffernEinfach(z, 3) >= 0;
      Pruefen(zeit.has_value() == paare);
      if (zeit) Pruefen(Gleich(zeit, ZeitFeld(z, -1.0)));

      std::size_t laenge = 0, laengeEinfach = 0;
      const auto zahl = schnell::ZahlVorne(z, laenge);
      const auto einfach = ZahlVorneEinfach(z, laengeEinfach);
      Pruefen(Gleich(zahl, einfach) && (!zahl || laenge == laengeEinfach));
      if (zahl) Pruefen(Gleich(zahl, KommaZahl(PunktZuKomma(z.substr(0, laenge)))));

      // The remembered month must not change a date.
      Pruefen(Gleich(daten.Datum(z), DatumEinfach(z)));
    }
    FeldleserPruefen(zeile, plan, daten);
    plan = plan * 2654435761u + 1;
  }
  return 0;
}
