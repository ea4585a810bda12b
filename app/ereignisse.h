// The search for the year's events of an object in the tables already read (no ephemeris of
// its own), from which each kind of object (app/objekte/) takes its own: conjunctions, oppositions, greatest elongations and brilliancy, the nearest (and for
// the Moon farthest) distance, and the Moon's phases. The table rows stand at 0:00 MEZ; an event
// lies between two rows and gets its time by interpolation. Near the turn of the year the
// neighbouring years' rows (Jahrestabellen::Vorjahr, Folgejahr) decide; without them an event
// there that the year's own rows cannot decide is left out, never guessed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/diagramm.h"
#include "sky/ereignisart.h"
#include "sky/tabellen.h"
#include "sky/tagesnummer.h"
#include "sky/zeitskala.h"

namespace velmora {

struct Ereignis {
  double Datum;  // day number with the fraction of the day in MEZ
  Ereignisart Art;
  double Wert;   // the value of the chart it belongs to, at Datum (its unit: EreignisEinheit)
  int Kurve = 0;  // of an object with several curves (Lage::Kurven): the one it belongs to
};

// The short label of an event's mark on a value chart ("UK", "VM" …); its name: EreignisName.
const char* EreignisKuerzel(Ereignisart art);

// The value chart an event is marked on: elongation, brightness or distance.
Diagramm EreignisDiagramm(Ereignisart art);

// Each search appends to `aus`; with `nur` it finds only the events marked on that chart
// (EreignisDiagramm), so that the three charts with marks find each kind once between them.
// The Moon's phases and its nearest and farthest distance.
void Mondereignisse(const Jahrestabellen& t, std::optional<Diagramm> nur, std::vector<Ereignis>& aus);

// A planet's rows of the year and the neighbours' edge rows next to them.
struct Planetenreihe {
  const PlanetTabelle& Jahr;
  const Randtabelle& Vorjahr;
  const Randtabelle& Folgejahr;
};
// How a conjunction's and an opposition's value is given: as the planets' 0° and ±180°, or as
// the elongation the rows give at that moment, for a body whose ecliptic latitude keeps it far
// from the Sun when their longitudes meet (a comet or minor planet).
enum class Konjunktionswert { Nominell, Gemessen };
// Conjunctions and oppositions (for an inner planet, `innen`, inferior and superior conjunctions,
// greatest elongations and greatest brilliancy instead) and the nearest distance.
void Planetenereignisse(const Planetenreihe& r, bool innen, Konjunktionswert wert,
                        std::optional<Diagramm> nur, std::vector<Ereignis>& aus);
// The greatest brightness of a body whose brightness follows its distances alone (no phase).
void Helligkeitsereignisse(const Planetenreihe& r, std::optional<Diagramm> nur,
                           std::vector<Ereignis>& aus);
// Passages at the day numbers `perihel` (with the fraction of the day, MEZ), each with the
// perihelion distance q of the orbit (AU from the Sun, not from the Earth).
void Perihelereignisse(const Planetenreihe& r, const std::vector<double>& perihel, double q,
                       std::optional<Diagramm> nur, std::vector<Ereignis>& aus);
// Puts events in date order, those of one date in the order they were found.
void NachDatum(std::vector<Ereignis>& ereignisse);

// One line of the event list: "DD.MM.YYYY<TAB>Name<TAB>HH:MM MESZ<TAB>value with unit", date and
// time on the clock of `skala` (named after the time), the value with a decimal comma, the
// distance in kilometres when `kilometer` (the Moon's), else in AU. `vorsatz` goes before the
// event's name: the planet's in the overview's list, "Jupiter: Opposition".
std::string EreignisZeile(const Ereignis& e, Zeitskala skala, bool kilometer = false,
                          const std::string& vorsatz = {});

}  // namespace velmora
