/*
 * Collects a PDF in memory through a cairo surface that writes into bytes_. Each added page gets
 * its title in points, then the chart in its own units under a scaled coordinate system. Adding
 * pages reports nothing: cairo keeps an error in its objects, and Abschliessen reads it at the
 * end. After a successful Abschliessen the context and surface are gone, so no page may follow.
 */
#include "charts/druck/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace velmora {

namespace {

Fehler CairoFehler(cairo_status_t status) {
  return Fehler{std::string("Das PDF-Dokument konnte nicht erzeugt werden (cairo: ") +
                cairo_status_to_string(status) + ")."};
}

}  // namespace

PdfDokument::PdfDokument(double breite, double hoehe)
    : breite_(breite),
      hoehe_(hoehe),
      pdf_(PdfStrom(bytes_, breite, hoehe)),
      cr_(cairo_create(pdf_.get())) {
  cairo_pdf_surface_set_metadata(pdf_.get(), CAIRO_PDF_METADATA_CREATOR, "Velmora");
}

PdfDokument::~PdfDokument() = default;

void PdfDokument::SeiteAnhaengen(const std::string& titel, const Schrift& masse,
                                 const Zeichnung& zeichnen) {
  const Druckseite s = SeiteAnordnen(breite_, hoehe_);
  cairo_t* cr = cr_.get();
  // Saved so that the shift and scale below end with this page; otherwise they would add up from
  // page to page.
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, s.Schriftgroesse);
  cairo_move_to(cr, s.Bild.x, s.TitelGrundlinie);
  cairo_show_text(cr, titel.c_str());
  cairo_translate(cr, s.Bild.x, s.Bild.y);
  cairo_scale(cr, s.Bild.breite / BildBreite, s.Bild.hoehe / BildHoehe);
  VektorZeichnen(cr, masse, zeichnen);
  cairo_restore(cr);
  cairo_show_page(cr);
}

Ergebnis<std::vector<std::uint8_t>> PdfDokument::Abschliessen() {
  // A surface that could not be made hands its error to the context made on it.
  if (const auto st = cairo_status(cr_.get()); st != CAIRO_STATUS_SUCCESS) return CairoFehler(st);
  // The context goes first, as it draws on the surface. Finishing then writes the document's
  // remaining bytes, which can itself fail, so the status is read again before bytes_ is handed
  // out.
  cr_.reset();
  cairo_surface_finish(pdf_.get());
  if (const auto st = cairo_surface_status(pdf_.get()); st != CAIRO_STATUS_SUCCESS)
    return CairoFehler(st);
  pdf_.reset();
  return std::move(bytes_);
}

void CairoZwischenspeicherLeeren() { cairo_debug_reset_static_data(); }

}  // namespace velmora
