// The charts as a PDF document, one landscape A4 page per chart laid out as Druckseite says,
// made with cairo. The document is made in memory, so that the caller writes it through the
// safe writer (platform/sichere_datei.h) like every other file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "charts/bitmap.h"
#include "charts/druck/druckseite.h"
#include "platform/fehler.h"

typedef struct _cairo cairo_t;

namespace velmora {

struct PdfSeite {
  const Bitmap* Bild;  // the chart, at any scale
  std::string Titel;   // UTF-8
};

// Draws one page onto a cairo context whose user space is the page in points: the title line
// and the chart, as SeiteAnordnen(breite, hoehe) places them.
void SeiteZeichnen(cairo_t* cr, const Bitmap& bild, const std::string& titel, double breite,
                   double hoehe);

// The bytes of a PDF document with the given pages, or why cairo could not make it.
Ergebnis<std::vector<std::uint8_t>> PdfErzeugen(std::span<const PdfSeite> seiten);

// Lets go of the caches cairo keeps for the life of the process (the title's font), for a
// program that is done with cairo. Only where nothing else in the process uses cairo: in the Qt
// window, GTK (loaded by Qt's platform theme) holds cairo objects, and cairo aborts when the
// caches are emptied beneath them.
void CairoZwischenspeicherLeeren();

}  // namespace velmora
