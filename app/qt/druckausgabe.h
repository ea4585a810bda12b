// Druckausgabe: chart pages painted on a printer in the layout of the PDF document (the title
// line and the chart placed by SeiteAnordnen in the page's rectangle). When the printer prints
// to a PDF file, that file is the vector document of PdfSpeichern on the printer's paper.
#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <span>

#include "app/planetenmodell.h"
#include "charts/diagramm.h"
#include "charts/schriftgroessen.h"
#include "platform/fehler.h"

namespace velmora {

// The finest resolution a chart is drawn at for a printer, in dots per inch.
inline constexpr int kHoechsteAufloesung = 600;

// Paints the charts `auswahl` of the model onto `geraet`, one page each, sized by its page
// layout, each chart drawn by the vector back end at the device's resolution.
Ergebnis<> SeitenMalen(QPagedPaintDevice& geraet, Planetenmodell& modell,
                       std::span<const Diagramm> auswahl);

// Prints the charts `auswahl` of the model on `drucker`.
Ergebnis<> SeitenDrucken(QPrinter& drucker, Planetenmodell& modell,
                         std::span<const Diagramm> auswahl);

}  // namespace velmora
