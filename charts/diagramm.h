// Diagramm: the six charts, in the order of the tabs, and the one table of their names (title,
// tab caption, file name). Without pixels: the events, the read-out and the printed page name a
// chart without drawing one.
#pragma once

#include <array>
#include <cstddef>

namespace velmora {

enum class Diagramm : int { Sichtbarkeit = 0, Leuchtkraft, Durchmesser, Elongation, Beleuchtet, Entfernung };
inline constexpr int kAnzahlDiagramme = 6;

// The six charts in the order of the tabs, for writing them all.
inline constexpr Diagramm kAlleDiagramme[kAnzahlDiagramme] = {
    Diagramm::Sichtbarkeit, Diagramm::Leuchtkraft, Diagramm::Durchmesser,
    Diagramm::Elongation,   Diagramm::Beleuchtet,  Diagramm::Entfernung};

// The largest integer scale a chart is drawn at (print and export).
inline constexpr int kGroessterMassstab = 4;

struct Diagrammnamen {
  const char* Titel;   // as the pages and the save dialog name it
  const char* Reiter;  // the tab's caption, shorter where the title would crowd the tab row
  const char* Bild;    // the PNG file velmora-render and the save dialog write
};

inline constexpr std::array<Diagrammnamen, kAnzahlDiagramme> kDiagrammnamen = {{
    {"Sichtbarkeit", "Sichtbarkeit", "sichtbarkeit.png"},
    {"Leuchtkraft", "Leuchtkraft", "leuchtkraft.png"},
    {"Durchmesser", "Durchmesser", "durchmesser.png"},
    {"Elongation", "Elongation", "elongation.png"},
    {"Beleuchteter Teil", "Beleucht.Teil", "beleuchtet.png"},
    {"Entfernung", "Entfernung", "entfernung.png"},
}};

constexpr const Diagrammnamen& NamenVon(Diagramm d) { return kDiagrammnamen[static_cast<std::size_t>(d)]; }
// The chart's title: "Sichtbarkeit", "Leuchtkraft", …
constexpr const char* DiagrammName(Diagramm d) { return NamenVon(d).Titel; }

}  // namespace velmora
