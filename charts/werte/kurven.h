// The curves of the five value charts: the selected object's brightness, apparent diameter (for
// Saturn with its rings), elongation, illuminated fraction and distance across the whole year, as
// green lines 2 pixels wide. Each leaves the pen at width 2 in its line colour. The status text of
// each step is the constant beside it; the caller shows it before drawing.
#pragma once

#include "charts/leinwand.h"
#include "charts/lage.h"

namespace velmora {

// Magnitude; for the Moon from the Moon table on the Moon's own scale.
inline constexpr const char* kStatusZeichneLeuchtkraft = "Planeten-Leuchtkraft wird gezeichnet.";
void ZeichneLeuchtkraft(Leinwand& c, const Lage& lage);

// Apparent diameter; for Saturn also its rings as a silver line, both named in the right margin.
inline constexpr const char* kStatusZeichneDurchmesser = "Planeten-Durchmesser wird gezeichnet.";
void ZeichneDurchmesser(Leinwand& c, const Lage& lage);

// Elongation; the curve wraps at ±180° instead of crossing the chart.
inline constexpr const char* kStatusZeichneElongation = "Planeten-Elongation wird gezeichnet.";
void ZeichneElongation(Leinwand& c, const Lage& lage);

// Illuminated fraction; for the Moon from the Moon table.
inline constexpr const char* kStatusZeichneLeuchtteil = "Planeten-Leuchtteil wird gezeichnet.";
void ZeichneLeuchtteil(Leinwand& c, const Lage& lage);

// Distance.
inline constexpr const char* kStatusZeichneEntfernung = "Planeten-Entfernung wird gezeichnet.";
void ZeichneEntfernung(Leinwand& c, const Lage& lage);

}  // namespace velmora
