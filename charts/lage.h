// Lage: everything a chart layer draws from (tables, range, time scale, and what it needs to know
// of the object shown: its traits and, where it has several, its curves).
#pragma once

#include <vector>

#include "charts/beobachtungszeiten.h"
#include "charts/bitmap.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"
#include "sky/zeitskala.h"

namespace velmora {

namespace werte {
struct AngepassteSkalen;
}  // namespace werte

// One of several curves of the object shown (the overview's planets): its table, name, colour
// and traits.
struct Kurve {
  const PlanetTabelle* Tabelle;
  const char* Name;
  velmora::Farbe Farbe;
  velmora::Merkmale Merkmale;
};

struct Lage {
  const Jahrestabellen& Tabellen;
  const velmora::Zeitraum& Zeitraum;
  velmora::Zeitskala Zeitskala;
  velmora::Merkmale Merkmale;  // of the object shown
  // The object's curves when it has several, in their order (each with its own line on the
  // visibility chart and curve on the value charts); empty for an object of one table.
  std::vector<Kurve> Kurven;
  const char* Name;  // the object's name in the read-out
  int Jahr;
  // Its observing time under the user's conditions; nullptr at the defaults, where the chart is
  // the one it always was.
  const Beobachtungszeiten* Beobachtung = nullptr;
  // The value charts' scales fitted to the year's values ("Achsen anpassen"); nullptr for the
  // fixed scales, the default.
  const werte::AngepassteSkalen* Achsen = nullptr;
};

}  // namespace velmora
