// Druckausgabe: chart pages painted on a printer in the layout of the PDF document (the title
// line and the chart placed by SeiteAnordnen in the page's rectangle). When the printer prints
// to a PDF file, that file is written through the safe writer like every other file.
#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <span>

#include "charts/druck/pdf.h"
#include "platform/fehler.h"

namespace velmora {

// Paints `seiten` onto `geraet`, one page each, sized by its page layout.
Ergebnis<> SeitenMalen(QPagedPaintDevice& geraet, std::span<const PdfSeite> seiten);

// Prints `seiten` on `drucker`.
Ergebnis<> SeitenDrucken(QPrinter& drucker, std::span<const PdfSeite> seiten);

}  // namespace velmora
