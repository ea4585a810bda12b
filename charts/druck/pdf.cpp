#include "charts/druck/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>

namespace velmora {

namespace {

struct FlaecheFrei {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct KontextFrei {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using FlaechePtr = std::unique_ptr<cairo_surface_t, FlaecheFrei>;
using KontextPtr = std::unique_ptr<cairo_t, KontextFrei>;

cairo_status_t Anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(ziel);
  bytes.insert(bytes.end(), daten, daten + laenge);
  return CAIRO_STATUS_SUCCESS;
}

Fehler CairoFehler(cairo_status_t status) {
  return Fehler{std::string("Das PDF-Dokument konnte nicht erzeugt werden (cairo: ") +
                cairo_status_to_string(status) + ")."};
}

}  // namespace

void SeiteZeichnen(cairo_t* cr, const Bitmap& bild, const std::string& titel, double breite,
                   double hoehe) {
  const Druckseite s = SeiteAnordnen(breite, hoehe);
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, s.Schriftgroesse);
  cairo_move_to(cr, s.Bild.x, s.TitelGrundlinie);
  cairo_show_text(cr, titel.c_str());

  // The bitmap's pixels 0xFFRRGGBB are cairo's RGB24 as they stand: no copy.
  const int stride = bild.Breite() * static_cast<int>(sizeof(Farbe));
  FlaechePtr quelle(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<Farbe*>(bild.Daten())), CAIRO_FORMAT_RGB24,
      bild.Breite(), bild.Hoehe(), stride));
  cairo_translate(cr, s.Bild.x, s.Bild.y);
  cairo_scale(cr, s.Bild.breite / bild.Breite(), s.Bild.hoehe / bild.Hoehe());
  cairo_set_source_surface(cr, quelle.get(), 0, 0);
  cairo_rectangle(cr, 0, 0, bild.Breite(), bild.Hoehe());
  cairo_fill(cr);
  cairo_restore(cr);
}

Ergebnis<std::vector<std::uint8_t>> PdfErzeugen(std::span<const PdfSeite> seiten) {
  std::vector<std::uint8_t> bytes;
  {
    FlaechePtr pdf(cairo_pdf_surface_create_for_stream(Anhaengen, &bytes, kA4Breite, kA4Hoehe));
    if (const auto st = cairo_surface_status(pdf.get()); st != CAIRO_STATUS_SUCCESS)
      return CairoFehler(st);
    cairo_pdf_surface_set_metadata(pdf.get(), CAIRO_PDF_METADATA_CREATOR, "Velmora");
    KontextPtr cr(cairo_create(pdf.get()));
    for (const PdfSeite& seite : seiten) {
      SeiteZeichnen(cr.get(), *seite.Bild, seite.Titel, kA4Breite, kA4Hoehe);
      cairo_show_page(cr.get());
    }
    if (const auto st = cairo_status(cr.get()); st != CAIRO_STATUS_SUCCESS) return CairoFehler(st);
    cr.reset();
    cairo_surface_finish(pdf.get());
    if (const auto st = cairo_surface_status(pdf.get()); st != CAIRO_STATUS_SUCCESS)
      return CairoFehler(st);
  }
  return bytes;
}

void CairoZwischenspeicherLeeren() { cairo_debug_reset_static_data(); }

}  // namespace velmora
