// The year's events of the selected object, found in the tables already read (no ephemeris of
// its own): conjunctions, oppositions, greatest elongations and brilliancy, the nearest (and for
// the Moon farthest) distance, and the Moon's phases. The table rows stand at 0:00 MEZ; an event
// lies between two rows and gets its time by interpolation. Near the turn of the year the
// neighbouring years' rows (Jahrestabellen::Vorjahr, Folgejahr) decide; without them an event
// there that the year's own rows cannot decide is left out, never guessed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/diagramm.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"
#include "sky/tagesnummer.h"

namespace velmora {

enum class Ereignisart {
  UntereKonjunktion, ObereKonjunktion, GroessteOestlicheElongation, GroessteWestlicheElongation,
  GroessteHelligkeit, Konjunktion, Opposition, Erdnaehe, Erdferne,
  Neumond, ErstesViertel, Vollmond, LetztesViertel, Perihel
};

struct Ereignis {
  double Datum;  // day number with the fraction of the day in MEZ
  Ereignisart Art;
  double Wert;   // the value of the chart it belongs to, at Datum (its unit: EreignisEinheit)
  velmora::Objekt Objekt = velmora::Objekt::Erdmond;  // whose event it is: the Moon or a planet
};

// The German name of an event ("Untere Konjunktion", "Vollmond" …) and the short label of its
// mark on a value chart ("UK", "VM" …).
const char* EreignisName(Ereignisart art);
const char* EreignisKuerzel(Ereignisart art);

// The value chart an event is marked on: elongation, brightness or distance.
Diagramm EreignisDiagramm(Ereignisart art);

// The events of object `objekt` (the Moon, a planet, every planet of the overview for "Alle
// Planeten", or an own object that is a comet or minor planet: its conjunctions, oppositions,
// closest approach, greatest brightness and perihelion; none for a fixed own object) in date
// order; with `diagramm` only those marked on that chart (EreignisDiagramm), so that the three
// charts with marks find each kind once between them.
std::vector<Ereignis> Ereignisse(const Jahrestabellen& tabellen, Objekt objekt,
                                 std::optional<Diagramm> diagramm = std::nullopt);

// One line of the event list: "DD.MM.YYYY<TAB>Name<TAB>HH:MM MEZ<TAB>value with unit", the
// value's unit following the object (AU for a planet's distance, km for the Moon's). In the
// overview's list the name begins with the planet's: "Jupiter: Opposition".
std::string EreignisZeile(const Ereignis& e, Objekt objekt);

}  // namespace velmora
