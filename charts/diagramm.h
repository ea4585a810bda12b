// Diagramm: the seven charts, in the order of the tabs, and the one table of their names (title,
// tab caption, file name). Without pixels: the events, the read-out and the printed page name a
// chart without drawing one.
#pragma once

#include <array>
#include <cstddef>

namespace velmora {

enum class Diagramm : int { Sichtbarkeit = 0, Leuchtkraft, Durchmesser, Elongation, Beleuchtet, Entfernung,
                              Beobachtungszeit };
inline constexpr int kAnzahlDiagramme = 7;

// The seven charts in the order of the tabs, for writing them all.
inline constexpr Diagramm kAlleDiagramme[kAnzahlDiagramme] = {
    Diagramm::Sichtbarkeit, Diagramm::Leuchtkraft, Diagramm::Durchmesser,
    Diagramm::Elongation,   Diagramm::Beleuchtet,  Diagramm::Entfernung,
    Diagramm::Beobachtungszeit};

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
    {"Beobachtungszeit", "Beobachtungszeit", "beobachtungszeit.png"},
}};

constexpr const Diagrammnamen& NamenVon(Diagramm d) { return kDiagrammnamen[static_cast<std::size_t>(d)]; }
// The chart's title: "Sichtbarkeit", "Leuchtkraft", …
constexpr const char* DiagrammName(Diagramm d) { return NamenVon(d).Titel; }
// The charts of the night, drawn again when the month, the time scale or the observing
// conditions change: the visibility chart and the observing time. The others are the year's.
constexpr bool NachtDiagramm(Diagramm d) { return d == Diagramm::Sichtbarkeit || d == Diagramm::Beobachtungszeit; }
constexpr bool JahresDiagramm(Diagramm d) { return !NachtDiagramm(d); }
// The charts drawn only once they are looked at (shown, saved, printed) after a change, not in
// the sequences: the observing time sums up a whole year night by night, costs as much as the
// visibility chart, and no status text of a sequence names it.
constexpr bool ErstBeimAnsehen(Diagramm d) { return d == Diagramm::Beobachtungszeit; }

}  // namespace velmora
