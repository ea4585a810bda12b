#include "sky/winkel.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace velmora {

namespace {

bool IstLeer(char c) { return c == ' ' || c == '\t'; }

void LeerUeberspringen(std::string_view& t) {
  while (!t.empty() && IstLeer(t.front())) t.remove_prefix(1);
}

// A number with digits before or after a point or comma, taken from the front of `t`.
std::optional<double> ZahlNehmen(std::string_view& t) {
  std::string ziffern;
  std::size_t i = 0;
  bool trenner = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') {
      ziffern += c;
    } else if ((c == '.' || c == ',') && !trenner) {
      trenner = true;
      ziffern += '.';
    } else {
      break;
    }
  }
  if (ziffern.empty() || ziffern == ".") return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
  if (fehler != std::errc{} || ende != ziffern.data() + ziffern.size()) return std::nullopt;
  t.remove_prefix(i);
  return wert;
}

// Which mark stands at the front of `t` (0 degrees, 1 minutes, 2 seconds), taken off; -1 for none.
int ZeichenNehmen(std::string_view& t) {
  struct Zeichen {
    std::string_view text;
    int stelle;
  };
  static constexpr std::array<Zeichen, 6> kZeichen = {
      {{"\u00B0", 0}, {"\u00BA", 0}, {"\u2032", 1}, {"'", 1}, {"\u2033", 2}, {"\"", 2}}};
  // Two apostrophes are the seconds' look-alike too, not minutes twice.
  if (t.starts_with("''")) {
    t.remove_prefix(2);
    return 2;
  }
  for (const Zeichen& z : kZeichen)
    if (t.starts_with(z.text)) {
      t.remove_prefix(z.text.size());
      return z.stelle;
    }
  return -1;
}

// The hemisphere letter at the front or the back of `t`, taken off: +1, -1 or 0 for none.
// `fehler` is set for a letter of the other axis.
int RichtungNehmen(std::string_view& t, Achse achse, std::optional<Fehler>& fehler) {
  const auto richtung = [&](char c) {
    switch (c) {
      case 'N': case 'n': return achse == Achse::Breite ? 1 : 2;
      case 'S': case 's': return achse == Achse::Breite ? -1 : 2;
      case 'O': case 'o': case 'E': case 'e': return achse == Achse::Laenge ? 1 : 2;
      case 'W': case 'w': return achse == Achse::Laenge ? -1 : 2;
      default: return 0;
    }
  };
  int r = 0;
  if (!t.empty() && (r = richtung(t.front())) != 0) {
    t.remove_prefix(1);
  } else if (!t.empty() && (r = richtung(t.back())) != 0) {
    t.remove_suffix(1);
  }
  if (r == 2) {
    fehler = Fehler{achse == Achse::Breite ? "eine Breite liegt nördlich (N) oder südlich (S)"
                                           : "eine Länge liegt östlich (O, E) oder westlich (W)"};
    return 0;
  }
  return r;
}

}  // namespace

Ergebnis<double> WinkelLesen(std::string_view text, Achse achse) {
  std::string_view t = text;
  LeerUeberspringen(t);
  while (!t.empty() && IstLeer(t.back())) t.remove_suffix(1);
  if (t.empty()) return Fehler{"keine Angabe"};

  std::optional<Fehler> richtungsfehler;
  const int richtung = RichtungNehmen(t, achse, richtungsfehler);
  if (richtungsfehler) return *richtungsfehler;
  LeerUeberspringen(t);
  while (!t.empty() && IstLeer(t.back())) t.remove_suffix(1);

  double vorzeichen = 1;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    if (richtung != 0) return Fehler{"Vorzeichen und Himmelsrichtung zugleich"};
    vorzeichen = t.front() == '-' ? -1 : 1;
    t.remove_prefix(1);
  }

  // Degrees alone, or degrees, minutes and seconds in this order, each with its mark.
  std::array<double, 3> teile{};
  int naechste = 0;  // the first place still free
  bool mitZeichen = false;
  while (!t.empty()) {
    LeerUeberspringen(t);
    const auto zahl = ZahlNehmen(t);
    if (!zahl) return Fehler{"keine Zahl"};
    LeerUeberspringen(t);
    int stelle = ZeichenNehmen(t);
    if (stelle < 0) {
      if (!t.empty() || mitZeichen) return Fehler{"keine Zahl"};
      stelle = 0;  // a plain decimal
    } else {
      mitZeichen = true;
    }
    if (stelle < naechste) return Fehler{"Grad, Minuten und Sekunden in falscher Reihenfolge"};
    const double vorige = naechste > 0 ? teile[static_cast<std::size_t>(naechste) - 1] : 0;
    if (vorige != std::floor(vorige))
      return Fehler{"nur die letzte Stelle darf Nachkommastellen haben"};
    if (stelle > 0 && *zahl >= 60) return Fehler{"Minuten und Sekunden müssen unter 60 liegen"};
    teile[static_cast<std::size_t>(stelle)] = *zahl;
    naechste = stelle + 1;
  }
  const double grad =
      vorzeichen * (richtung < 0 ? -1 : 1) * (teile[0] + teile[1] / 60 + teile[2] / 3600);
  if (achse == Achse::Breite && std::fabs(grad) > WinkelGrenze(achse))
    return Fehler{"die Breite liegt zwischen 90° S und 90° N (-90 bis 90)"};
  if (achse == Achse::Laenge && std::fabs(grad) > WinkelGrenze(achse))
    return Fehler{"die Länge liegt zwischen 180° W und 180° O (-180 bis 180)"};
  return grad;
}

}  // namespace velmora
