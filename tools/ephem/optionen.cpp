#include "tools/ephem/optionen.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "tools/ephem/text1252.h"
#include "tools/ephem/zeit.h"

namespace velmora::ephem {

namespace {
// A decimal number, optionally signed, and nothing else.
std::optional<double> ZahlVon(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size() ||
      !std::isfinite(wert))
    return std::nullopt;
  return wert;
}

std::optional<double> ZahlIn(std::string_view text, double min, double max) {
  const auto z = ZahlVon(text);
  if (!z || *z < min || *z > max) return std::nullopt;
  return z;
}

// The shortest text that reads back as the same number.
std::string Kurz(double wert) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}

// The year of a name of the form _JJJJ.txt, in any case.
std::optional<int> JahrImNamen(std::string_view name) {
  if (name.size() != 9 || name[0] != '_' || name[5] != '.') return std::nullopt;
  for (std::size_t i = 0; i < 3; ++i)
    if (std::tolower(static_cast<unsigned char>(name[6 + i])) != "txt"[i]) return std::nullopt;
  int jahr = 0;
  const auto [ende, fehler] = std::from_chars(name.data() + 1, name.data() + 5, jahr);
  if (fehler != std::errc{} || ende != name.data() + 5) return std::nullopt;
  return jahr;
}

// LAENGE@JJJJ-MM-TT[+DRIFT] or [-DRIFT].
std::optional<GrsAngabe> GrsVon(std::string_view text) {
  const auto at = text.find('@');
  if (at == std::string_view::npos || text.size() < at + 11) return std::nullopt;
  const auto laenge = ZahlIn(text.substr(0, at), 0, 360);
  const std::string_view datum = text.substr(at + 1, 10);
  const auto jahr = ZahlIn(datum.substr(0, 4), 1, 9999), monat = ZahlIn(datum.substr(5, 2), 1, 12),
             tag = ZahlIn(datum.substr(8, 2), 1, 31);
  if (!laenge || datum[4] != '-' || datum[7] != '-' || !jahr || !monat || !tag) return std::nullopt;
  const Datum d{static_cast<int>(*tag), static_cast<int>(*monat), static_cast<int>(*jahr)};
  const long long jdn = JdnVon(d);
  const Datum zurueck = DatumVonJdn(jdn);
  if (zurueck.Tag != d.Tag || zurueck.Monat != d.Monat) return std::nullopt;  // 31 April
  std::optional<double> drift = 0.0;
  const std::string_view rest = text.substr(at + 11);
  if (!rest.empty()) drift = rest[0] == '+' || rest[0] == '-' ? ZahlVon(rest) : std::nullopt;
  // The spot has drifted a few degrees a month at most; a larger figure is a typing error.
  if (!drift || std::fabs(*drift) > kGrsDriftGrenze) return std::nullopt;
  return GrsAngabe{*laenge, static_cast<double>(jdn) - 0.5, *drift};
}
}  // namespace

Ergebnis<EphemOptionen> OptionenLesen(const std::vector<std::string>& argumente) {
  EphemOptionen o;
  std::optional<double> jahr, breite, laenge;
  std::string grs = kGrsVorgabe;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& name = argumente[i];
    if (name == "--force") {
      o.Ueberschreiben = true;
      continue;
    }
    const bool bekannt = name == "--year" || name == "--lat" || name == "--lon" ||
                         name == "--height" || name == "--name" || name == "--grs" ||
                         name == "--out";
    if (!bekannt)
      return Fehler{"Unbekannte Option: " + name};
    if (i + 1 >= argumente.size())
      return Fehler{"Fehlender Wert für " + name};
    const std::string& wert = argumente[++i];
    if (name == "--year") {
      jahr = ZahlIn(wert, 1997, 2100);
      if (!jahr || *jahr != std::floor(*jahr))
        return Fehler{"Das Jahr muss eine ganze Zahl von 1997 bis 2100 sein: " + wert};
    } else if (name == "--lat") {
      breite = ZahlIn(wert, -90, 90);
      if (!breite)
        return Fehler{"Die Breite muss zwischen -90 und 90 Grad liegen (Nord positiv): " + wert};
    } else if (name == "--lon") {
      laenge = ZahlIn(wert, -180, 180);
      if (!laenge)
        return Fehler{"Die Länge muss zwischen -180 und 180 Grad liegen (Ost positiv): " + wert};
    } else if (name == "--height") {
      const auto hoehe = ZahlIn(wert, -500, 9000);
      if (!hoehe)
        return Fehler{"Die Höhe muss zwischen -500 und 9000 Metern liegen: " + wert};
      o.Ort.Hoehe = *hoehe;
    } else if (name == "--name") {
      const auto name1252 = Utf8ZuWindows1252(wert);
      if (!name1252)
        return Fehler{"Der Name enthält Zeichen, die es in Windows-1252 nicht gibt: " + wert};
      o.Ort.Name = wert;
      o.Name1252 = *name1252;
    } else if (name == "--grs") {
      grs = wert;
    } else {
      o.Ausgabe = wert;
    }
  }
  if (!jahr || !breite || !laenge)
    return Fehler{"--year, --lat und --lon müssen angegeben werden."};
  const auto angabe = GrsVon(grs);
  if (!angabe)
    return Fehler{"--grs erwartet LAENGE@JJJJ-MM-TT[+DRIFT] (Grad System II von 0 bis 360, "
                  "Drift höchstens 10 Grad je Monat), z. B. " +
                  std::string(kGrsVorgabe) + ": " + grs};
  o.Jahr = static_cast<int>(*jahr);
  o.Ort.Breite = *breite;
  o.Ort.Laenge = *laenge;
  o.Grs = *angabe;
  o.GrsText = grs;
  if (o.Ausgabe.empty()) o.Ausgabe = "_" + std::to_string(o.Jahr) + ".txt";
  // A file named for another year would be read as that year's and draw nonsense.
  if (const auto genannt = JahrImNamen(o.Ausgabe.filename().string()); genannt && *genannt != o.Jahr)
    return Fehler{"Die Ausgabedatei " + o.Ausgabe.filename().string() + " ist nach dem Jahr " +
                  std::to_string(*genannt) + " benannt, berechnet wird aber " +
                  std::to_string(o.Jahr) + "."};
  return o;
}

std::string Einstellungszeile(const EphemOptionen& o) {
  return "velmora-ephem --year " + std::to_string(o.Jahr) + " --lat " + Kurz(o.Ort.Breite) +
         " --lon " + Kurz(o.Ort.Laenge) + " --height " + Kurz(o.Ort.Hoehe) + " --name \"" +
         o.Name1252 + "\" --grs " + o.GrsText;
}

}  // namespace velmora::ephem
