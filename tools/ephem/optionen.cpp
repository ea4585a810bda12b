#include "tools/ephem/optionen.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "ephem/grs_text.h"
#include "ephem/text1252.h"
#include "ephem/zahltext.h"

namespace velmora::ephem {

namespace {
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
}  // namespace

Ergebnis<EphemOptionen> OptionenLesen(const std::vector<std::string>& argumente) {
  EphemOptionen o;
  std::optional<double> jahr, breite, laenge;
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
      o.Angaben.Ort.Hoehe = *hoehe;
    } else if (name == "--name") {
      if (!Utf8ZuWindows1252(wert))
        return Fehler{"Der Name enthält Zeichen, die es in Windows-1252 nicht gibt: " + wert};
      o.Angaben.Ort.Name = wert;
    } else if (name == "--grs") {
      o.Angaben.GrsText = wert;
    } else {
      o.Ausgabe = wert;
    }
  }
  if (!jahr || !breite || !laenge)
    return Fehler{"--year, --lat und --lon müssen angegeben werden."};
  const std::string& grs = o.Angaben.GrsText;
  // The library's own text names no option; here the user typed --grs.
  if (!GrsLesen(grs))
    return Fehler{"--grs erwartet LAENGE@JJJJ-MM-TT[+DRIFT] (Grad System II von 0 bis 360, "
                  "Drift höchstens 10 Grad je Monat), z. B. " +
                  std::string(kGrsVorgabe) + ": " + grs};
  o.Angaben.Jahr = static_cast<int>(*jahr);
  o.Angaben.Ort.Breite = *breite;
  o.Angaben.Ort.Laenge = *laenge;
  if (o.Ausgabe.empty()) o.Ausgabe = "_" + std::to_string(o.Angaben.Jahr) + ".txt";
  // A file named for another year would be read as that year's and draw nonsense.
  if (const auto genannt = JahrImNamen(o.Ausgabe.filename().string());
      genannt && *genannt != o.Angaben.Jahr)
    return Fehler{"Die Ausgabedatei " + o.Ausgabe.filename().string() + " ist nach dem Jahr " +
                  std::to_string(*genannt) + " benannt, berechnet wird aber " +
                  std::to_string(o.Angaben.Jahr) + "."};
  return o;
}

}  // namespace velmora::ephem
