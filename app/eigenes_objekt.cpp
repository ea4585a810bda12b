/*
 * Converts an object's coordinates between catalogue text, dialog fields and decimal values, with
 * right ascension in hours and declination in degrees. A catalogue entry is first found by name,
 * then its two texts are split into numbers, joined to one value and checked for range. The dialog
 * path works in whole seconds in both directions. The sign of a declination is carried apart from
 * its digits throughout, because a value such as -00°30' would otherwise lose it.
 */
#include "app/eigenes_objekt.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "import/felder.h"
#include "sky/namenssuche.h"

namespace velmora {

namespace {

// The blank- or colon-separated numbers of `text`, at most three; nullopt when one does not
// parse or there are none or more.
std::optional<std::vector<double>> Teile(std::string_view text) {
  std::vector<double> teile;
  std::size_t i = 0;
  while (i < text.size()) {
    // Separators are skipped one by one, so runs of them count as one and leave no empty part.
    if (text[i] == ' ' || text[i] == ':' || text[i] == '\t' || text[i] == '\r') {
      ++i;
      continue;
    }
    std::size_t ende = i;
    while (ende < text.size() && text[ende] != ' ' && text[ende] != ':' && text[ende] != '\t' &&
           text[ende] != '\r')
      ++ende;
    // Decimals with point or comma.
    std::string teil(text.substr(i, ende - i));
    // KommaZahl is given the comma form, so "17.5" is passed on as "17,5".
    for (char& c : teil)
      if (c == '.') c = ',';
    const auto zahl = KommaZahl(teil);
    // One unreadable or non-finite part rejects the whole text.
    if (!zahl || !std::isfinite(*zahl)) return std::nullopt;
    teile.push_back(*zahl);
    i = ende;
  }
  if (teile.empty() || teile.size() > 3) return std::nullopt;
  return teile;
}

// a + b/60 + c/3600 with the sign of the text's first character.
std::optional<double> Sexagesimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // The sign is taken off before parsing: in "-00 30 00" the first number is zero and could not
  // carry it, and the result would be +0.5 instead of -0.5.
  const bool negativ = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const auto teile = Teile(text);
  if (!teile) return std::nullopt;
  double wert = 0, einheit = 1;
  for (double t : *teile) {
    // A second sign inside the text is refused here. Only the later parts are held below 60; the
    // limit of the first is left to the caller.
    if (t < 0 || (einheit < 1 && t >= 60)) return std::nullopt;
    // For "-05 23 28" this adds 5 + 23/60 + 28/3600 = 5.3911, negated at the end.
    wert += t * einheit;
    einheit /= 60;
  }
  return negativ ? -wert : wert;
}

// "05:35:17" or "-05°23'28\"": the fields as the dialog shows them, an empty one as "__".
std::string Zeigen(int a, int b, int c, const char* trenner1, const char* trenner2, const char* ende) {
  const auto zwei = [](int wert) {
    if (wert < 0) return std::string("__");
    char text[16];
    std::snprintf(text, sizeof text, "%02d", wert);
    return std::string(text);
  };
  return zwei(a) + trenner1 + zwei(b) + trenner2 + zwei(c) + ende;
}

}  // namespace

SternortFelder FelderVon(Sternort ort) {
  SternortFelder f;
  // Rounding to whole seconds before splitting keeps 60 out of the seconds field. The remainder
  // wraps a full day: 23.9999 h is 86399.64 s, rounds to 86400 and shows as 00:00:00.
  const long long sekunden = std::llround(ort.Rektaszension * 3600) % (24 * 3600);
  f.Stunden = static_cast<int>(sekunden / 3600);
  f.Minuten = static_cast<int>(sekunden / 60 % 60);
  f.Sekunden = static_cast<int>(sekunden % 60);
  const long long bogensekunden = std::llround(std::abs(ort.Deklination) * 3600);
  // A tiny negative angle that rounds to zero, such as -0.0001° (0.36"), drops its sign, so
  // "-00°00'00"" does not appear.
  f.Negativ = ort.Deklination < 0 && bogensekunden > 0;
  f.Grad = static_cast<int>(bogensekunden / 3600);
  f.Bogenminuten = static_cast<int>(bogensekunden / 60 % 60);
  f.Bogensekunden = static_cast<int>(bogensekunden % 60);
  return f;
}

Ergebnis<Sternort> SternortAusFeldern(const SternortFelder& f) {
  const std::string ra = Zeigen(f.Stunden, f.Minuten, f.Sekunden, ":", ":", "");
  const std::string de = (f.Negativ ? "-" : "+") + Zeigen(f.Grad, f.Bogenminuten, f.Bogensekunden, "°", "'", "\"");
  // Empty fields are tested first, since their -1 would pass the upper limits below and be added
  // into the sum.
  if (f.Stunden < 0 || f.Minuten < 0 || f.Sekunden < 0)
    return Fehler{"Die Rektaszension " + ra + " ist unvollständig: Stunden, Minuten und Sekunden "
                  "brauchen je zwei Ziffern."};
  if (f.Stunden > 23 || f.Minuten > 59 || f.Sekunden > 59)
    return Fehler{"Die Rektaszension " + ra + " ist ungültig: die Stunden reichen von 00 bis 23, "
                  "Minuten und Sekunden von 00 bis 59."};
  if (f.Grad < 0 || f.Bogenminuten < 0 || f.Bogensekunden < 0)
    return Fehler{"Die Deklination " + de + " ist unvollständig: Grad, Bogenminuten und Bogensekunden "
                  "brauchen je zwei Ziffern."};
  // The limit is tested on the total, so 90°00'00" (324000) passes and 90°00'01" does not.
  const int bogensekunden = f.Grad * 3600 + f.Bogenminuten * 60 + f.Bogensekunden;
  if (f.Bogenminuten > 59 || f.Bogensekunden > 59 || bogensekunden > 90 * 3600)
    return Fehler{"Die Deklination " + de + " ist ungültig: sie reicht von -90° bis +90°, "
                  "Bogenminuten und Bogensekunden von 00 bis 59."};
  // Dividing by 3600.0 keeps the fraction: 05:35:17 is 20117 s, or 5.5881 h.
  return Sternort{(f.Stunden * 3600 + f.Minuten * 60 + f.Sekunden) / 3600.0,
                  (f.Negativ ? -1 : 1) * bogensekunden / 3600.0};
}

Ergebnis<KatalogEintrag> KatalogEintragSuchen(const std::filesystem::path& datei, std::string_view name) {
  auto katalog = LiesKatalog(datei);
  if (!katalog)
    return Fehler{"Das Objekt „" + std::string(name) + "“ steht nicht im Katalog, denn der Katalog " +
                  datei.string() + " kann nicht gelesen werden."};
  std::vector<std::string_view> namen;
  // The names keep the catalogue's order, because the hit's index is used on the catalogue itself.
  for (const KatalogEintrag& e : *katalog) namen.push_back(e.Name);
  const Namenstreffer treffer = NamenSuchen(namen, name);
  // Moving the entry out is fine as the local catalogue ends with this return; the message below
  // still needs its names intact.
  if (treffer.Treffer) return std::move((*katalog)[*treffer.Treffer]);
  return Fehler{NichtEindeutig(treffer, namen, name, "Das Objekt", "im Katalog " + datei.string())};
}

Ergebnis<Sternort> SternortLesen(const KatalogEintrag& e) {
  const auto ra = Sexagesimal(e.Rektaszension);
  const auto de = Sexagesimal(e.Deklination);
  // 24 h is excluded, being 0 h again, whereas both poles are allowed for the declination below.
  if (!ra || *ra < 0 || *ra >= 24)
    return Fehler{"Die Rektaszension von „" + e.Name + "“ im Katalog ist ungültig: „" +
                  e.Rektaszension + "“ (erwartet: Stunden Minuten Sekunden, z. B. 05 35 17)."};
  if (!de || *de < -90 || *de > 90)
    return Fehler{"Die Deklination von „" + e.Name + "“ im Katalog ist ungültig: „" + e.Deklination +
                  "“ (erwartet: Grad Minuten Sekunden, z. B. -05 23 28)."};
  return Sternort{*ra, *de};
}

}  // namespace velmora
