#include "charts/vektor/vektorausgabe.h"

#include <cairo.h>

#include <string>

#include "charts/diagrammgeometrie.h"
#include "charts/vektor/cairo_zeiger.h"
#include "charts/vektor/vektorflaeche.h"

namespace velmora {

void VektorZeichnen(cairo_t* cr, const Schrift& masse, const Zeichnung& zeichnen) {
  // Save and restore keep the clip, and the font and line settings Vektorflaeche makes, from
  // leaking into the caller's context.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, BildBreite, BildHoehe);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  {
    Vektorflaeche flaeche(cr, masse);
    zeichnen(flaeche);
  }
  cairo_restore(cr);
}

Bitmap VektorBild(int breite, int hoehe, const Schrift& masse, const Zeichnung& zeichnen) {
  Bitmap bild(std::max(breite, 1), std::max(hoehe, 1));
  // cairo's RGB24 is the bitmap's 0xFFRRGGBB, its top byte left unused: cairo draws into the
  // bitmap's own pixels.
  const CairoFlaeche flaeche(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bild.Daten()), CAIRO_FORMAT_RGB24, bild.Breite(), bild.Hoehe(),
      bild.Breite() * static_cast<int>(sizeof(Farbe))));
  {
    const CairoKontext cr(cairo_create(flaeche.get()));
    const Einpassung e = Einpassen(bild.Breite(), bild.Hoehe());
    cairo_translate(cr.get(), e.X, e.Y);
    cairo_scale(cr.get(), e.Massstab, e.Massstab);
    // cairo's fast anti-aliasing (fewer samples per pixel than its default) draws a chart in
    // about two thirds of the time, so that a window's redraw fits one frame; at the sizes of a
    // screen or a print the edges look the same.
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_FAST);
    VektorZeichnen(cr.get(), masse, zeichnen);
  }
  cairo_surface_flush(flaeche.get());
  Farbe* p = bild.Daten();
  for (std::size_t i = 0, n = static_cast<std::size_t>(bild.Breite()) * bild.Hoehe(); i < n; ++i)
    p[i] |= 0xFF000000u;
  return bild;
}

Ergebnis<std::vector<std::uint8_t>> VektorSvg(const Schrift& masse, const Zeichnung& zeichnen) {
  std::vector<std::uint8_t> bytes;
  {
    const CairoFlaeche svg = SvgStrom(bytes, BildBreite, BildHoehe);
    {
      const CairoKontext cr(cairo_create(svg.get()));
      VektorZeichnen(cr.get(), masse, zeichnen);
    }
    // Finishing writes the rest of the document, so the status is read after it to catch errors
    // from that too.
    cairo_surface_finish(svg.get());
    if (const auto st = cairo_surface_status(svg.get()); st != CAIRO_STATUS_SUCCESS)
      return Fehler{std::string("Das SVG-Dokument konnte nicht erzeugt werden (cairo: ") +
                    cairo_status_to_string(st) + ")."};
  }
  return bytes;
}

}  // namespace velmora
