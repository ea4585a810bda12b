/*
 * Ties cairo's create and destroy calls to owning pointers; the PDF and SVG surfaces share one
 * callback that appends each chunk to the caller's vector.
 */
#include "charts/vektor/cairo_zeiger.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace velmora {

namespace {

cairo_status_t Anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(ziel);
  bytes.insert(bytes.end(), daten, daten + laenge);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void CairoFlaecheFrei::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
void CairoKontextFrei::operator()(cairo_t* c) const { cairo_destroy(c); }

// cairo may still write while the surface is being finished or destroyed, so the bytes are
// complete only after that.
CairoFlaeche PdfStrom(std::vector<std::uint8_t>& bytes, double breite, double hoehe) {
  return CairoFlaeche(cairo_pdf_surface_create_for_stream(Anhaengen, &bytes, breite, hoehe));
}

CairoFlaeche SvgStrom(std::vector<std::uint8_t>& bytes, double breite, double hoehe) {
  return CairoFlaeche(cairo_svg_surface_create_for_stream(Anhaengen, &bytes, breite, hoehe));
}

}  // namespace velmora
