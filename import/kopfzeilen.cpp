#include "import/kopfzeilen.h"

#include <fstream>

#include "sky/winkel.h"

namespace velmora {

std::string EinstellungszeileLesen(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::string zeile;
  if (!std::getline(ein, zeile) || !std::getline(ein, zeile)) return {};
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}

std::optional<GrsAngabe> GrsAusEinstellungszeile(std::string_view zeile) {
  constexpr std::string_view kMarke = " --grs ";
  // The setting is the last option of the line; a site name may hold anything before it.
  const auto p = zeile.rfind(kMarke);
  if (!zeile.starts_with("velmora-ephem ") || p == std::string_view::npos) return std::nullopt;
  std::string_view text = zeile.substr(p + kMarke.size());
  text = text.substr(0, text.find(' '));
  const auto grs = GrsLesen(text);
  if (!grs) return std::nullopt;
  return *grs;
}

std::optional<GrsAngabe> GrsDerDatei(const Jahresdatei& datei) {
  if (!datei.Gueltig()) return std::nullopt;
  ZeilenLeser zeilen = datei.Leser();
  zeilen.Lies();
  return GrsAusEinstellungszeile(zeilen.Lies());
}

Ergebnis<Beobachtungsort> BeobachtungsortLesen(std::string_view zeile) {
  const auto fehler = [&] {
    return Fehler{"Die Ortszeile der Jahresdatei nennt keine Breite und Länge: „" + std::string(zeile) + "“."};
  };
  const auto auf = zeile.rfind('('), zu = zeile.rfind(')');
  if (auf == std::string_view::npos || zu == std::string_view::npos || zu < auf) return fehler();
  const std::string_view innen = zeile.substr(auf + 1, zu - auf - 1);
  const auto komma1 = innen.find(", ");
  if (komma1 == std::string_view::npos) return fehler();
  const auto komma2 = innen.find(", ", komma1 + 2);
  const auto breite = WinkelLesen(innen.substr(0, komma1), Achse::Breite);
  const auto laenge = WinkelLesen(
      innen.substr(komma1 + 2, komma2 == std::string_view::npos ? std::string_view::npos : komma2 - komma1 - 2),
      Achse::Laenge);
  if (!breite || !laenge) return fehler();
  return Beobachtungsort{*breite, *laenge};
}

}  // namespace velmora
