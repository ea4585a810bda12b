// The drawing steps of the seven charts in the order they are laid on top of each other, each
// with the status text it shows while it runs. The kinds of object (app/objekte/) choose theirs
// from these.
#pragma once

#include <functional>
#include <vector>

#include "app/ereignisse.h"
#include "charts/diagramm.h"
#include "charts/lage.h"
#include "charts/zeichenflaeche.h"

namespace velmora {

// The silent steps that mark the object's events on the value charts.
inline constexpr const char* kStatusEreignisseMarkieren = "Ereignisse werden markiert.";

struct Zeichenschritt {
  const char* Status;
  std::function<void(Zeichenflaeche&, const Lage&)> Zeichne;
  Diagramm Ziel;
  bool Still = false;  // drawn without showing its status text
};

// The visibility chart of one object: areas, Moon, twilight, the object's curves, grid, then
// (month view, Merkmale::JupiterMonde) Jupiter's moon events and Great Red Spot transits; the
// Moon's phases last (announced in the month view only).
std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage);
// The same night for an object of several curves (the overview): their lines and names take the
// place of the object's area and curves.
std::vector<Zeichenschritt> KurvenSichtbarSchritte(const Lage& lage);

// The events of the object shown in the tables `t` that are marked on chart `d`.
using Markenquelle = std::function<std::vector<Ereignis>(const Jahrestabellen& t, Diagramm d)>;

// The five value charts in the order of werte::Wertdiagramme(), each curve first, its grid on
// top, and the marks of the events from `marken` (silently) over both; for an object of several
// curves each event on the curve it belongs to (Ereignis::Kurve), with the curves' names.
std::vector<Zeichenschritt> WertSchritte(Markenquelle marken);
std::vector<Zeichenschritt> KurvenWertSchritte(Markenquelle marken);

}  // namespace velmora
