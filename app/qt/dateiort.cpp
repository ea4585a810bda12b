#include "app/qt/dateiort.h"

#include <charconv>

#include "import/kopfzeilen.h"
#include "sky/text1252.h"

namespace velmora {
namespace {

constexpr std::string_view kLeer = " \t";

std::string_view Getrimmt(std::string_view text) {
  const auto anfang = text.find_first_not_of(kLeer);
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(kLeer) - anfang + 1);
}

// The number that follows `option` (" --lat ") up to the next blank or the end.
std::optional<double> Zahl(std::string_view zeile, std::string_view option) {
  const auto p = zeile.find(option);
  if (p == std::string_view::npos) return std::nullopt;
  const std::string_view rest = zeile.substr(p + option.size());
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
  if (fehler != std::errc{} || (ende != rest.data() + rest.size() && *ende != ' ')) return std::nullopt;
  return wert;
}

// Line 2 as the generator writes it: velmora-ephem --year J --lat B --lon L --height H
// --name "NAME" --grs G. The name comes before --grs and may hold blanks and quotes.
std::optional<Einstellungen> AusZeile2(std::string_view zeile) {
  if (!zeile.starts_with("velmora-ephem ")) return std::nullopt;
  const auto breite = Zahl(zeile, " --lat "), laenge = Zahl(zeile, " --lon "), hoehe = Zahl(zeile, " --height ");
  const auto name = zeile.find(" --name \""), grs = zeile.rfind("\" --grs ");
  if (!breite || !laenge || !hoehe || name == std::string_view::npos || grs == std::string_view::npos || grs < name + 8)
    return std::nullopt;
  const auto angabe = GrsAusEinstellungszeile(zeile);
  if (!angabe) return std::nullopt;
  return Einstellungen{ephem::Standort{*breite, *laenge, *hoehe, Windows1252ZuUtf8(zeile.substr(name + 9, grs - name - 9))},
                       *angabe};
}

// The location line "Name (Breite, Laenge[, H m])".
std::optional<Einstellungen> AusOrtszeile(std::string_view zeile, const GrsAngabe& grs) {
  const auto ort = BeobachtungsortLesen(zeile);
  const std::string_view name = Getrimmt(zeile.substr(0, zeile.rfind('(')));
  if (!ort || name.empty()) return std::nullopt;
  double hoehe = 0;
  const std::string_view innen = zeile.substr(zeile.rfind('(') + 1);
  if (const auto komma = innen.rfind(", "); komma != std::string_view::npos && innen.ends_with(" m)")) {
    const std::string_view zahl = innen.substr(komma + 2, innen.size() - komma - 5);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (fehler == std::errc{} && ende == zahl.data() + zahl.size()) hoehe = wert;
  }
  return Einstellungen{ephem::Standort{ort->Breite, ort->Laenge, hoehe, std::string(name)}, grs};
}

}  // namespace

std::optional<Einstellungen> EinstellungenDerDatei(std::string_view zeile2, std::string_view ortszeile,
                                                   const GrsAngabe& grs) {
  if (zeile2.empty()) return std::nullopt;
  if (auto e = AusZeile2(zeile2)) return e;
  return AusOrtszeile(ortszeile, grs);
}

}  // namespace velmora
