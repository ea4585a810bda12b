// Diagrammausgabe: the model's charts written to files, as PNG pictures at a scale of 1 to 4 or
// as the pages of a PDF document, for the headless renderer and the window alike; and the
// titled pages themselves, which the window also prints.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "app/planetenmodell.h"
#include "charts/diagramme.h"
#include "charts/druck/pdf.h"
#include "charts/schriftgroessen.h"
#include "platform/fehler.h"

namespace velmora {

// What the PDF file is called in messages: "Die PDF-Datei „…“ kann nicht geschrieben werden: …".
inline constexpr const char* kPdfBezeichnung = "Die PDF-Datei";
// The scale the charts are drawn at for a printed page: 3328 × 2028 pixels fill A4 at about
// 300 dpi.
inline constexpr int kPdfMassstab = 4;

// The six charts in the order of the tabs, for writing them all.
inline constexpr Diagramm kAlleDiagramme[kAnzahlDiagramme] = {
    Diagramm::Sichtbarkeit, Diagramm::Leuchtkraft, Diagramm::Durchmesser,
    Diagramm::Elongation,   Diagramm::Beleuchtet,  Diagramm::Entfernung};

// The file name of a chart's PNG picture: "sichtbarkeit.png", "leuchtkraft.png", …
const char* BildName(Diagramm diagramm);

// The model's charts drawn anew at scale k (1 to 4), or why the font of that size cannot be
// loaded.
Ergebnis<std::unique_ptr<Diagramme>> Gezeichnet(Planetenmodell& modell, Schriftgroessen& schriften,
                                                int k);

// One page for each of `auswahl`, in that order, showing the charts of `diagramme` (which must
// outlive the pages), titled with the chart, the object, the month or year, the site and the
// time scale; only the visibility chart names the month.
std::vector<PdfSeite> Seiten(const Planetenmodell& modell, const Diagramme& diagramme,
                             std::span<const Diagramm> auswahl);

// The charts `diagramme` as PNG files named BildName in the existing folder `ordner`, at scale
// `massstab` (1 to 4); at scale 1 the model's own charts, otherwise drawn anew. Stops at the
// first file that cannot be written, or when the font of that size cannot be loaded.
Ergebnis<> PngSpeichern(Planetenmodell& modell, Schriftgroessen& schriften, int massstab,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ordner);

// The charts `diagramme` as the pages of one PDF document at `ziel` (Seiten), each drawn at
// kPdfMassstab.
Ergebnis<> PdfSpeichern(Planetenmodell& modell, Schriftgroessen& schriften,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ziel);

}  // namespace velmora
