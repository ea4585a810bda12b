// Charts leaving the window: the pages of printed and saved charts of the model's current
// selections (each chart with a title line naming the chart, the object, the year or month,
// the site and the time scale), and the charts saved as PNG files or as a PDF document.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/planetenmodell.h"
#include "charts/druck/pdf.h"
#include "charts/schriftgroessen.h"
#include "platform/fehler.h"

namespace velmora {

// The six charts in the order of the tabs.
inline constexpr Diagramm kAlleDiagramme[kAnzahlDiagramme] = {
    Diagramm::Sichtbarkeit, Diagramm::Leuchtkraft, Diagramm::Durchmesser,
    Diagramm::Elongation,   Diagramm::Beleuchtet,  Diagramm::Entfernung};

// Printed pages and PDF documents show the charts at this scale.
inline constexpr int kDruckMassstab = 4;

// What PDF files are called in messages: "Die PDF-Datei „…“ kann nicht geschrieben werden: …".
inline constexpr const char* kPdfBezeichnung = "Die PDF-Datei";

// The title line of chart `d` (charts/druck/druckseite.h); only the visibility chart shows a
// month, the value charts always show the year.
std::string Seitentitel(const Planetenmodell& modell, Diagramm d);

// One page for each of `auswahl`, in that order, showing the charts of `diagramme` (which must
// outlive the pages).
std::vector<PdfSeite> Seiten(const Planetenmodell& modell, const Diagramme& diagramme,
                             std::span<const Diagramm> auswahl);

// The model's charts drawn anew at scale `massstab` (1 to 4), or why the font of that size
// cannot be loaded.
Ergebnis<std::unique_ptr<Diagramme>> Gezeichnet(Planetenmodell& modell, Schriftgroessen& schriften,
                                                int massstab);

// The charts `auswahl` at scale `massstab` as PNG files, chart i to ziele[i]. Every target is
// checked before anything is drawn; the Fehler names each file that could not be written.
Ergebnis<> PngSpeichern(Planetenmodell& modell, Schriftgroessen& schriften, int massstab,
                        std::span<const Diagramm> auswahl,
                        std::span<const std::filesystem::path> ziele);

// The charts `diagramme` as the pages of a PDF document at `ziel`, at scale kDruckMassstab.
Ergebnis<> PdfSpeichern(Planetenmodell& modell, Schriftgroessen& schriften,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ziel);

}  // namespace velmora
