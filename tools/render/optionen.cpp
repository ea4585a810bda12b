#include "tools/render/optionen.h"

#include <algorithm>
#include <cctype>

#include "import/felder.h"
#include "import/leser.h"
#include "charts/diagramme.h"

namespace velmora {

namespace {
std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::optional<int> ZahlIn(const std::string& text, int min, int max) {
  const auto z = GanzeZahl(text);
  if (!z || text.empty() || text[0] == ' ' || *z < min || *z > max) return std::nullopt;
  return static_cast<int>(*z);
}

std::optional<int> ObjektVon(const std::string& text) {
  if (auto z = ZahlIn(text, 0, 8)) return z;
  for (int i = 0; i < 9; ++i)
    if (Klein(text) == Klein(kObjektNamen[i])) return i;
  return std::nullopt;
}
}  // namespace

Ergebnis<RenderOptionen> OptionenLesen(const std::vector<std::string>& argumente) {
  RenderOptionen o;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& name = argumente[i];
    if (name == "--trace") {
      o.Trace = true;
      continue;
    }
    if (name == "--events") {
      o.Ereignisse = true;
      continue;
    }
    if (i + 1 >= argumente.size()) {
      return Fehler{"Unbekannte Option oder fehlender Wert: " + name};
    }
    const std::string& wert = argumente[++i];
    bool gut = true;
    if (name == "--dir") {
      o.Verzeichnis = wert;
    } else if (name == "--year") {
      // Any year is taken and kept within the program's range, like the start-up year.
      const auto z = ZahlIn(wert, 1, 9999);
      gut = z.has_value();
      if (gut) o.Jahr = *z;
    } else if (name == "--object") {
      const auto z = ObjektVon(wert);
      gut = z.has_value();
      if (gut) o.Objekt = *z;
    } else if (name == "--own") {
      gut = !wert.empty();
      o.Objekt = 9;
      o.EigenerName = wert;
    } else if (name == "--month") {
      const auto z = ZahlIn(wert, 0, 12);
      gut = z.has_value();
      if (gut) o.Monat = *z;
    } else if (name == "--time") {
      const std::string t = Klein(wert);
      gut = t == "mesz" || t == "mez" || t == "ut";
      o.Modus = t == "mez" ? Zeitskala::Mez : t == "ut" ? Zeitskala::Ut : Zeitskala::MezMesz;
    } else if (name == "--out") {
      gut = !wert.empty();
      o.Ausgabe = wert;
    } else if (name == "--scale") {
      const auto z = ZahlIn(wert, 1, kGroessterMassstab);
      gut = z.has_value();
      if (gut) o.Massstab = *z;
    } else if (name == "--pdf") {
      gut = !wert.empty();
      o.Pdf = wert;
    } else if (name == "--dump") {
      gut = wert == "sonne" || wert == "mond" || wert == "planet" || wert == "grf" ||
            wert == "jmonde";
      o.Dump = wert;
    } else {
      return Fehler{"Unbekannte Option: " + name};
    }
    if (!gut) return Fehler{"Ungültiger Wert für " + name + ": " + wert};
  }
  return o;
}

}  // namespace velmora
