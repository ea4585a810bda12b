// Diagrammausgabe: the model's charts written to files, as PNG pictures at a scale of 1 to 4 or
// at any size, as SVG documents or as the pages of a PDF document, for the headless renderer and
// the window alike; and the titled pages themselves, which the window also prints.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/planetenmodell.h"
#include "charts/diagramm.h"
#include "charts/bitmap.h"
#include "charts/druck/druckseite.h"
#include "charts/schriftgroessen.h"
#include "charts/vektor/vektorausgabe.h"
#include "platform/fehler.h"

namespace velmora {

// What the PDF file is called in messages: "Die PDF-Datei „…“ kann nicht geschrieben werden: …".
inline constexpr const char* kPdfBezeichnung = "Die PDF-Datei";
inline constexpr const char* kSvgBezeichnung = "Die SVG-Datei";

// The file name of a chart's PNG picture: "sichtbarkeit.png", "leuchtkraft.png", …, and of its
// SVG document: "sichtbarkeit.svg", …
const char* BildName(Diagramm diagramm);
std::string SvgName(Diagramm diagramm);

// The vector drawing of the model's chart `diagramm` as it stands now.
Zeichnung VektorZeichnung(Planetenmodell& modell, Diagramm diagramm);

// The title of the printed page of `diagramm`: the chart, the object, the month (only the
// visibility chart shows one) or the year, the site and the time scale.
std::string SeitentitelVon(const Planetenmodell& modell, Diagramm diagramm);

// The charts `diagramme` as PNG files named BildName in the existing folder `ordner`, at scale
// `massstab` (1 to 4): at scale 1 the model's own pixel-exact charts, larger ones drawn anew by
// the vector back end, anti-aliased, at 832 · massstab × 507 · massstab pixels. Stops at the
// first file that cannot be written.
Ergebnis<> PngSpeichern(Planetenmodell& modell, int massstab, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ordner);

// The same at `breite` × `hoehe` pixels, drawn by the vector back end (VektorBild).
Ergebnis<> PngSpeichern(Planetenmodell& modell, int breite, int hoehe,
                        std::span<const Diagramm> diagramme, const std::filesystem::path& ordner);

// The charts `diagramme` as SVG documents named SvgName in the existing folder `ordner`.
Ergebnis<> SvgSpeichern(Planetenmodell& modell, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ordner);

// The charts `diagramme` as the vector pages of one PDF document at `ziel` (pages of `breite` ×
// `hoehe` points, A4 landscape unless given), each titled by SeitentitelVon.
Ergebnis<> PdfSpeichern(Planetenmodell& modell, std::span<const Diagramm> diagramme,
                        const std::filesystem::path& ziel, double breite = kA4Breite,
                        double hoehe = kA4Hoehe);

}  // namespace velmora
