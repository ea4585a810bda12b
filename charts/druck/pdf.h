// The charts as a PDF document, one page per chart (landscape A4 unless a printer asks for
// another paper) laid out as Druckseite says, each chart drawn by the vector back end: paths and
// text, sharp at any zoom, the labels searchable. The document is made in memory, so that the
// caller writes it through the safe writer (platform/sichere_datei.h) like every other file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/druck/druckseite.h"
#include "charts/vektor/cairo_zeiger.h"
#include "charts/vektor/vektorausgabe.h"
#include "platform/fehler.h"

namespace velmora {

class PdfDokument {
 public:
  // Pages of `breite` × `hoehe` points.
  explicit PdfDokument(double breite = kA4Breite, double hoehe = kA4Hoehe);
  ~PdfDokument();
  PdfDokument(const PdfDokument&) = delete;  // cairo writes into bytes_ through its address
  PdfDokument& operator=(const PdfDokument&) = delete;

  // Adds a page with the chart that `zeichnen` draws under the title `titel` (UTF-8); `masse` is
  // the 11-pixel font that places the chart's labels.
  void SeiteAnhaengen(const std::string& titel, const Schrift& masse, const Zeichnung& zeichnen);

  // The bytes of the whole document, or why cairo could not make it. Ends the document.
  Ergebnis<std::vector<std::uint8_t>> Abschliessen();

 private:
  double breite_;
  double hoehe_;
  std::vector<std::uint8_t> bytes_;
  CairoFlaeche pdf_;
  CairoKontext cr_;
};

// Lets go of the caches cairo keeps for the life of the process (the title's font), for a
// program that is done with cairo. Only where nothing else in the process uses cairo: in the Qt
// window, GTK (loaded by Qt's platform theme) holds cairo objects, and cairo aborts when the
// caches are emptied beneath them.
void CairoZwischenspeicherLeeren();

}  // namespace velmora
