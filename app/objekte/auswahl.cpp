/*
 * Turns a list number, a list entry or the user's own data into a shared, immutable kind. The
 * route by number ends in AuswahlVon, so both give the same kind for the same entry.
 */
#include "app/objekte/auswahl.h"

#include "app/objekte/fixobjekt.h"
#include "app/objekte/kleinkoerper.h"
#include "app/objekte/mond.h"
#include "app/objekte/planet.h"
#include "app/objekte/platzhalter.h"
#include "app/objekte/uebersicht.h"

namespace velmora {

Auswahl AuswahlVon(Objekt objekt) {
  switch (objekt) {
    case Objekt::Erdmond: return std::make_shared<Mond>();
    case Objekt::Alle: return std::make_shared<Uebersicht>();
    case Objekt::Eigenes: return nullptr;
    // Every entry without a case above becomes a Planet, so a new entry that is no planet needs
    // its own case.
    default: return std::make_shared<Planet>(AngabeVon(objekt));
  }
}

Auswahl AuswahlVonNummer(int nummer) {
  const auto objekt = ObjektVonNummer(nummer);
  return objekt ? AuswahlVon(*objekt) : nullptr;
}

Auswahl EigenesObjekt(std::string name, std::optional<Sternort> ort) {
  if (ort) return std::make_shared<Fixobjekt>(std::move(name), *ort);
  return std::make_shared<Platzhalter>(std::move(name));
}

Auswahl KleinkoerperObjekt(Bahnelemente bahn) { return std::make_shared<Kleinkoerper>(std::move(bahn)); }

}  // namespace velmora
