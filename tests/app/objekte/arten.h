// The kinds the reference tables name: an entry of the list by its name, a star by its J2000
// place, a comet or minor planet by its elements in the shipped file.
#pragma once

#include <filesystem>
#include <string>

#include "app/objekte/auswahl.h"
#include "import/bahnelemente_leser.h"
#include "sky/objekte.h"

namespace velmora::test {

inline Auswahl ArtVon(const std::string& name) {
  if (name == "Wega") return EigenesObjekt(name, Sternort{18 + 36 / 60.0 + 56.3 / 3600, 38 + 47 / 60.0 + 1 / 3600.0});
  if (name == "Sirius") return EigenesObjekt(name, Sternort{6 + 45 / 60.0 + 8.9 / 3600, -(16 + 42 / 60.0 + 58 / 3600.0)});
  for (const Objektangabe& a : kObjekte)
    if (name == a.Name) return AuswahlVon(a.Objekt);
  const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
  if (!liste) return nullptr;
  const Bahnelemente* b = KoerperSuchen(liste->Koerper, name);
  return b ? KleinkoerperObjekt(*b) : nullptr;
}

}  // namespace velmora::test
