#include "import/kopfzeilen.h"

#include <charconv>
#include <fstream>

#include "sky/text1252.h"
#include "sky/winkel.h"
#include "sky/zahl.h"

namespace velmora {
namespace {

// The whole of `text` as a number, or nullopt.
std::optional<double> ZahlGanz(std::string_view text) {
  double wert = 0;
  // from_chars ignores the locale and stops at the first character that does not fit, so "34x" is
  // caught only by comparing `ende` with the end of the text.
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
  return wert;
}

// The number that follows `option` (" --lat ") up to the next blank or the end.
std::optional<double> OptionsZahl(std::string_view zeile, std::string_view option) {
  const auto p = zeile.find(option);
  if (p == std::string_view::npos) return std::nullopt;
  const std::string_view rest = zeile.substr(p + option.size());
  return ZahlGanz(rest.substr(0, rest.find(' ')));
}

// Line 2 as the generator writes it: velmora-ephem --year J --lat B --lon L --height H
// --name "NAME" --grs G. The name comes before --grs and may hold blanks and quotes.
std::optional<Standort> AusEinstellungszeile(std::string_view zeile) {
  const auto breite = OptionsZahl(zeile, " --lat "), laenge = OptionsZahl(zeile, " --lon "),
             hoehe = OptionsZahl(zeile, " --height ");
  // Searching for the first " --name " but the last closing quote before " --grs " keeps inner
  // quotes: --name "A "B" C" --grs … gives A "B" C.
  const auto name = zeile.find(" --name \""), grs = zeile.rfind("\" --grs ");
  if (!breite || !laenge || !hoehe || !GrsAusEinstellungszeile(zeile) || name == std::string_view::npos ||
      grs == std::string_view::npos || grs < name + 8)
    return std::nullopt;
  return Standort{*breite, *laenge, *hoehe, Windows1252ZuUtf8(zeile.substr(name + 9, grs - name - 9))};
}

}  // namespace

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

std::string OrtszeileDerDatei(const Jahresdatei& datei) {
  if (!datei.Gueltig()) return {};
  ZeilenLeser zeilen = datei.Leser();
  zeilen.Lies();
  zeilen.Lies();
  return Windows1252ZuUtf8(zeilen.Lies());
}

Ergebnis<Standort> StandortAusOrtszeile(std::string_view zeile) {
  const auto fehler = [&] {
    return Fehler{"Die Ortszeile der Jahresdatei nennt keine Breite und Länge: „" + std::string(zeile) + "“."};
  };
  // The last pair of parentheses counts, so a name may contain its own: "Frankfurt (Oder) (50°7'
  // N, …)" is split before the second "(".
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
  double hoehe = 0;
  const std::string_view rest = zeile.substr(auf + 1);
  // The 5 taken off are ", " and " m)": for ", 34 m)" 7 - 5 = 2 characters remain, "34". An
  // unreadable height becomes 0 rather than an error.
  if (const auto komma = rest.rfind(", "); komma != std::string_view::npos && rest.ends_with(" m)"))
    hoehe = ZahlGanz(rest.substr(komma + 2, rest.size() - komma - 5)).value_or(0);
  return Standort{*breite, *laenge, hoehe, std::string(OhneRand(zeile.substr(0, auf)))};
}

Ergebnis<Standort> StandortLesen(std::string_view zeile2, std::string_view ortszeile) {
  if (auto ort = AusEinstellungszeile(zeile2)) return *ort;
  return StandortAusOrtszeile(ortszeile);
}

Ergebnis<Standort> StandortDerDatei(const Jahresdatei& datei) {
  std::string zeile2;
  if (datei.Gueltig()) {
    ZeilenLeser zeilen = datei.Leser();
    zeilen.Lies();
    zeile2 = zeilen.Lies();
  }
  // For an invalid file both texts are empty, so the result is the Fehler of StandortAusOrtszeile.
  return StandortLesen(zeile2, OrtszeileDerDatei(datei));
}

std::optional<OrtDerDatei> OrtDerDateiLesen(std::string_view zeile2, std::string_view ortszeile) {
  if (zeile2.empty()) return std::nullopt;
  if (auto ort = AusEinstellungszeile(zeile2)) return OrtDerDatei{*ort, GrsAusEinstellungszeile(zeile2)};
  auto ort = StandortAusOrtszeile(ortszeile);
  // Stricter than StandortLesen, which accepts a location line without a name.
  if (!ort || ort->Name.empty()) return std::nullopt;
  return OrtDerDatei{*ort, std::nullopt};
}

}  // namespace velmora
