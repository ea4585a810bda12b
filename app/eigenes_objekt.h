// An own object taken from the catalogue (OBJEKTE.TXT) or typed in: its entry found by name, its
// coordinates read from the entry's lines or from the entry dialog's fields, and the site they
// are charted for (read from the year file's location line by import/kopfzeilen.h).
#pragma once

#include <filesystem>
#include <string_view>

#include "import/katalog.h"
#include "platform/fehler.h"
#include "sky/fixstern.h"

namespace velmora {

inline constexpr const char* kKatalogDatei = "OBJEKTE.TXT";

// The entry of the catalogue `datei` that `name` names, whole or by a part only it holds, case
// and blanks aside (sky/namenssuche.h); a Fehler naming the file when it cannot be read, listing
// the entries when several hold the part, or naming the nearest when none does.
Ergebnis<KatalogEintrag> KatalogEintragSuchen(const std::filesystem::path& datei, std::string_view name);

// The coordinates of an entry: right ascension "HH MM SS" (hours, minutes, seconds) and
// declination "+DD MM SS" (degrees, arcminutes, arcseconds), the last parts optional and
// decimal, separated by blanks or colons.
Ergebnis<Sternort> SternortLesen(const KatalogEintrag& eintrag);

// Coordinates as the entry dialog's fields hold them: whole hours, minutes and seconds of right
// ascension; the sign and whole degrees, arcminutes and arcseconds of declination. A field left
// empty is −1.
struct SternortFelder {
  int Stunden = 0;
  int Minuten = 0;
  int Sekunden = 0;
  bool Negativ = false;
  int Grad = 0;
  int Bogenminuten = 0;
  int Bogensekunden = 0;
};

// `ort` in the fields, rounded to the nearest second of time and of arc.
SternortFelder FelderVon(Sternort ort);

// The coordinates the fields give, or a Fehler saying which of the two is incomplete or out of
// range (hours 0–23, degrees 0–90 and at most 90°00'00", minutes and seconds 0–59).
Ergebnis<Sternort> SternortAusFeldern(const SternortFelder& felder);

}  // namespace velmora
