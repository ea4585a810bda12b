/*
 * Finds a year file on disk, reads it whole and decides whether it is usable. The constructor of
 * Jahresdatei does all the checking, from readability through the file name to the version line,
 * and stops at the first test that fails. Name matching ignores letter case for ASCII letters
 * only.
 */
#include "import/jahresdatei.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "import/felder.h"
#include "import/zeilen_leser.h"
#include "sky/tagesnummer.h"

namespace velmora {

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool GleichOhneGross(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Klein, Klein);
}
}  // namespace

std::string DateiName(int jahr) { return "_" + std::to_string(jahr) + ".txt"; }

std::filesystem::path JahresdateiIn(const std::filesystem::path& ordner, int jahr) {
  const std::string name = DateiName(jahr);
  std::filesystem::path datei = ordner / name;
  std::error_code fehler;
  if (std::filesystem::exists(datei, fehler)) return datei;
  std::string gefunden;
  // The error_code overloads keep a missing or unreadable folder from throwing; the loop then just
  // ends.
  for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende;
       it.increment(fehler)) {
    const std::string kandidat = it->path().filename().string();
    // Directory order is unspecified, so taking the smallest name makes the choice repeatable.
    if (GleichOhneGross(kandidat, name) && (gefunden.empty() || kandidat < gefunden))
      gefunden = kandidat;
  }
  return gefunden.empty() ? datei : ordner / gefunden;
}

std::optional<int> JahrAusDateiName(std::string_view name) {
  // The length of 9 is "_" plus four digits plus ".txt". Testing it first keeps the index and
  // substr(5) within the text.
  if (name.size() != 9 || name[0] != '_' || !GleichOhneGross(name.substr(5), ".txt"))
    return std::nullopt;
  const std::string_view ziffern = name.substr(1, 4);
  if (!std::ranges::all_of(ziffern, schnell::IstZiffer)) return std::nullopt;
  int jahr = 0;
  for (char c : ziffern) jahr = jahr * 10 + (c - '0');
  return jahr;
}

// Members are initialised in declaration order, so pfad_ must stay declared before inhalt_, which
// reads from it.
Jahresdatei::Jahresdatei(std::filesystem::path datei) : pfad_(std::move(datei)), inhalt_(pfad_) {
  if (!inhalt_.Offen()) return;
  text_ = inhalt_.Text();
  if (text_.starts_with(kBom)) text_.remove_prefix(kBom.size());
  const auto jahr = JahrAusDateiName(pfad_.filename().string());
  if (!jahr) return;
  const std::string_view kopf = ZeilenLeser(text_).Lies();
  if (kopf.empty() || kopf[0] != 'V') return;
  // All that follows the "V" within 80 characters must form the number: "V2" passes, "V2a" does
  // not.
  const auto version = GanzeZahl(kopf.substr(1, 80));
  if (!version || *version < 2) return;
  gueltig_ = true;
  jahr_ = *jahr;
  ersterTag_ = TagesNummerVon(1, 1, jahr_);
  // The distance between two New Year's Days gives 365 or 366, for example 366 for 2024.
  tage_ = static_cast<int>(TagesNummerVon(1, 1, jahr_ + 1) - ersterTag_);
}

bool DatenDateiGueltig(const std::filesystem::path& datei) { return Jahresdatei(datei).Gueltig(); }

}  // namespace velmora
