// The selections as the object list and velmora-render's --object make them: a list number to
// its kind, and the own object from what the user gave for it.
#pragma once

#include <optional>
#include <string>

#include "app/objekte/objektart.h"
#include "sky/bahnelemente.h"
#include "sky/fixstern.h"

namespace velmora {

// The kind of the list's entry numbered `nummer` (sky/objekte.h: Nummer); nullptr for the own
// object and a number the list does not have.
Auswahl AuswahlVonNummer(int nummer);
// The kind of a fixed entry of the list (the Moon, a planet, the overview); nullptr for the own
// object, which is made from its data below.
Auswahl AuswahlVon(Objekt objekt);

// An own object named `name`: charted from `ort` when it has coordinates, else the placeholder.
Auswahl EigenesObjekt(std::string name, std::optional<Sternort> ort = std::nullopt);
// A comet or minor planet, named as its elements name it.
Auswahl KleinkoerperObjekt(Bahnelemente bahn);

}  // namespace velmora
