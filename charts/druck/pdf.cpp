#include "charts/druck/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace velmora {

namespace {

cairo_status_t Anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(ziel);
  bytes.insert(bytes.end(), daten, daten + laenge);
  return CAIRO_STATUS_SUCCESS;
}

Fehler CairoFehler(cairo_status_t status) {
  return Fehler{std::string("Das PDF-Dokument konnte nicht erzeugt werden (cairo: ") +
                cairo_status_to_string(status) + ")."};
}

// The raster source's pixels: the bitmap's 0xFFRRGGBB are cairo's RGB24 as they stand, no copy.
cairo_surface_t* BildHolen(cairo_pattern_t*, void* bitmap, cairo_surface_t*,
                           const cairo_rectangle_int_t*) {
  const auto& bild = *static_cast<const Bitmap*>(bitmap);
  return cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<Farbe*>(bild.Daten())), CAIRO_FORMAT_RGB24,
      bild.Breite(), bild.Hoehe(), bild.Breite() * static_cast<int>(sizeof(Farbe)));
}

void BildLassen(cairo_pattern_t*, void*, cairo_surface_t* flaeche) { cairo_surface_destroy(flaeche); }

}  // namespace

void PdfDokument::FlaecheFrei::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
void PdfDokument::KontextFrei::operator()(cairo_t* c) const { cairo_destroy(c); }

PdfDokument::PdfDokument()
    : pdf_(cairo_pdf_surface_create_for_stream(Anhaengen, &bytes_, kA4Breite, kA4Hoehe)),
      cr_(cairo_create(pdf_.get())) {
  cairo_pdf_surface_set_metadata(pdf_.get(), CAIRO_PDF_METADATA_CREATOR, "Velmora");
}

PdfDokument::~PdfDokument() = default;

void PdfDokument::SeiteAnhaengen(const Bitmap& bild, const std::string& titel) {
  const Druckseite s = SeiteAnordnen(kA4Breite, kA4Hoehe);
  cairo_t* cr = cr_.get();
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, s.Schriftgroesse);
  cairo_move_to(cr, s.Bild.x, s.TitelGrundlinie);
  cairo_show_text(cr, titel.c_str());

  // The chart goes in as a raster source: cairo asks for its pixels when it writes the page,
  // within cairo_show_page below. An image surface set as the source instead would be
  // snapshotted by cairo, and letting go of it would copy all its pixels first (27 MB at scale 4).
  cairo_pattern_t* muster = cairo_pattern_create_raster_source(
      const_cast<Bitmap*>(&bild), CAIRO_CONTENT_COLOR, bild.Breite(), bild.Hoehe());
  cairo_raster_source_pattern_set_acquire(muster, BildHolen, BildLassen);
  cairo_translate(cr, s.Bild.x, s.Bild.y);
  cairo_scale(cr, s.Bild.breite / bild.Breite(), s.Bild.hoehe / bild.Hoehe());
  cairo_set_source(cr, muster);
  cairo_pattern_destroy(muster);
  cairo_rectangle(cr, 0, 0, bild.Breite(), bild.Hoehe());
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_show_page(cr);
}

Ergebnis<std::vector<std::uint8_t>> PdfDokument::Abschliessen() {
  // A surface that could not be made hands its error to the context made on it.
  if (const auto st = cairo_status(cr_.get()); st != CAIRO_STATUS_SUCCESS) return CairoFehler(st);
  cr_.reset();
  cairo_surface_finish(pdf_.get());
  if (const auto st = cairo_surface_status(pdf_.get()); st != CAIRO_STATUS_SUCCESS)
    return CairoFehler(st);
  pdf_.reset();
  return std::move(bytes_);
}

void CairoZwischenspeicherLeeren() { cairo_debug_reset_static_data(); }

}  // namespace velmora
