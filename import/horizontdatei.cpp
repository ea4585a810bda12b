#include "import/horizontdatei.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "import/dateiinhalt.h"
#include "import/zeilen_leser.h"
#include "sky/text1252.h"

namespace velmora {

namespace {

bool Leerraum(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The fields of a line before its comment, split at blanks and tabs.
std::vector<std::string_view> Felder(std::string_view zeile) {
  zeile = zeile.substr(0, zeile.find('#'));
  std::vector<std::string_view> felder;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && Leerraum(zeile[i])) ++i;
    const std::size_t anfang = i;
    while (i < zeile.size() && !Leerraum(zeile[i])) ++i;
    if (i > anfang) felder.push_back(zeile.substr(anfang, i - anfang));
  }
  return felder;
}

// A number filling the whole field, within [min, max].
std::optional<double> Zahl(std::string_view feld, double min, double max) {
  if (!feld.empty() && feld.front() == '+') feld.remove_prefix(1);
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
  if (fehler != std::errc() || ende != feld.data() + feld.size() || !(wert >= min && wert <= max))
    return std::nullopt;
  return wert;
}

// What is wrong with a line's fields; empty when they are a point, which goes to `punkt`.
std::string Pruefen(const std::vector<std::string_view>& felder, Horizontpunkt& punkt) {
  if (felder.size() != 2) return "erwartet zwei Zahlen, Azimut und Höhe";
  const auto azimut = Zahl(felder[0], 0, 360);
  if (!azimut) return "der Azimut ist keine Zahl von 0 bis 360";
  const auto hoehe = Zahl(felder[1], -5, 90);
  if (!hoehe) return "die Höhe ist keine Zahl von −5 bis 90";
  punkt = {*azimut, *hoehe};
  return {};
}

// The line as the message quotes it, in UTF-8: as it stands when it is UTF-8 already (as
// exporters write it; a text Windows-1252 could hold), else read as Windows-1252; its first 60
// bytes, enough to find it.
std::string Zitat(std::string_view zeile) {
  constexpr std::size_t kLaenge = 60;
  const bool gekuerzt = zeile.size() > kLaenge;
  if (gekuerzt) zeile = zeile.substr(0, kLaenge);
  std::string text = Utf8ZuWindows1252(zeile) ? std::string(zeile) : Windows1252ZuUtf8(zeile);
  return gekuerzt ? text + "…" : text;
}

}  // namespace

Ergebnis<Horizontprofil> HorizontprofilLesen(std::string_view text, std::string_view dateiname) {
  std::vector<Horizontpunkt> punkte;
  ZeilenLeser leser(text);
  while (!leser.Eof()) {
    const std::string_view zeile = leser.Lies();
    const std::vector<std::string_view> felder = Felder(zeile);
    if (felder.empty()) continue;
    Horizontpunkt punkt;
    if (const std::string grund = Pruefen(felder, punkt); !grund.empty())
      return Fehler{"Das Horizontprofil " + std::string(dateiname) + ", Zeile " +
                    std::to_string(leser.Zeilennummer()) + ": „" + Zitat(zeile) + "“: " +
                    grund + "."};
    punkte.push_back(punkt);
  }
  if (punkte.empty())
    return Fehler{"Das Horizontprofil " + std::string(dateiname) +
                  " enthält keinen Punkt (Zeilen „Azimut Höhe“ in Grad)."};
  return Horizontprofil(std::move(punkte));
}

Ergebnis<Horizontprofil> HorizontprofilLesen(const std::filesystem::path& datei) {
  const Dateiinhalt inhalt(datei);
  if (!inhalt.Offen()) return Fehler{"Das Horizontprofil " + datei.string() + " kann nicht gelesen werden."};
  return HorizontprofilLesen(inhalt.Text(), datei.string());
}

}  // namespace velmora
