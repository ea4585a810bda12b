// The charts as a PDF document, one landscape A4 page per chart laid out as Druckseite says,
// made with cairo page by page. The document is made in memory, so that the caller writes it
// through the safe writer (platform/sichere_datei.h) like every other file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/bitmap.h"
#include "charts/druck/druckseite.h"
#include "platform/fehler.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace velmora {

class PdfDokument {
 public:
  PdfDokument();
  ~PdfDokument();
  PdfDokument(const PdfDokument&) = delete;  // cairo writes into bytes_ through its address
  PdfDokument& operator=(const PdfDokument&) = delete;

  // Adds a page with the chart `bild` (at any scale) under the title `titel` (UTF-8). cairo has
  // written the page when this returns: the caller may draw the next chart into the same bitmap.
  void SeiteAnhaengen(const Bitmap& bild, const std::string& titel);

  // The bytes of the whole document, or why cairo could not make it. Ends the document.
  Ergebnis<std::vector<std::uint8_t>> Abschliessen();

 private:
  struct FlaecheFrei {
    void operator()(cairo_surface_t* s) const;
  };
  struct KontextFrei {
    void operator()(cairo_t* c) const;
  };
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<cairo_surface_t, FlaecheFrei> pdf_;
  std::unique_ptr<cairo_t, KontextFrei> cr_;
};

// Lets go of the caches cairo keeps for the life of the process (the title's font), for a
// program that is done with cairo. Only where nothing else in the process uses cairo: in the Qt
// window, GTK (loaded by Qt's platform theme) holds cairo objects, and cairo aborts when the
// caches are emptied beneath them.
void CairoZwischenspeicherLeeren();

}  // namespace velmora
