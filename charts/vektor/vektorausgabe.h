// The chart drawn by the vector back end into its targets: an anti-aliased image of any size and
// an SVG document. (The PDF pages are charts/druck/pdf.h.)
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "charts/bitmap.h"
#include "charts/zeichenflaeche.h"
#include "platform/fehler.h"

typedef struct _cairo cairo_t;

namespace velmora {

class Schrift;

// Draws one chart onto the surface it is given, in chart units, white paper already laid.
using Zeichnung = std::function<void(Zeichenflaeche&)>;

// Lays white paper over the chart's BildBreite × BildHoehe units of `cr` (in chart units), clips
// to it and draws `zeichnen` there with the vector back end.
void VektorZeichnen(cairo_t* cr, const Schrift& masse, const Zeichnung& zeichnen);

// The chart as an image of `breite` × `hoehe` pixels (each at least 1): as large as fits without
// changing its proportions (Einpassen), centred, the rest white.
Bitmap VektorBild(int breite, int hoehe, const Schrift& masse, const Zeichnung& zeichnen);

// The chart as an SVG document, BildBreite × BildHoehe points; cairo writes the labels as glyph
// outlines, which every viewer shows alike.
Ergebnis<std::vector<std::uint8_t>> VektorSvg(const Schrift& masse, const Zeichnung& zeichnen);

}  // namespace velmora
