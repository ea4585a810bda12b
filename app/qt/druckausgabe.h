// Druckausgabe: chart pages painted on a printer in the layout of the PDF document (the title
// line and the chart placed by SeiteAnordnen in the page's rectangle). When the printer prints
// to a PDF file, that file is written through the safe writer like every other file.
#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <span>

#include "app/planetenmodell.h"
#include "charts/diagramme.h"
#include "charts/schriftgroessen.h"
#include "platform/fehler.h"

namespace velmora {

// Paints the charts `auswahl` of the model onto `geraet`, one page each at the scale of the PDF
// document, sized by its page layout.
Ergebnis<> SeitenMalen(QPagedPaintDevice& geraet, Planetenmodell& modell, Schriftgroessen& schriften,
                       std::span<const Diagramm> auswahl);

// Prints the charts `auswahl` of the model on `drucker`.
Ergebnis<> SeitenDrucken(QPrinter& drucker, Planetenmodell& modell, Schriftgroessen& schriften,
                         std::span<const Diagramm> auswahl);

}  // namespace velmora
