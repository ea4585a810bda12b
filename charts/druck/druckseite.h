// Druckseite: how a chart is laid out on a printed page, the same for the PDF file and for a
// printer: a title line at the top, the chart below it, as large as the page allows without
// changing its proportions. Lengths in points (1/72 inch) from the page's top-left corner.
#pragma once

#include <string>
#include <string_view>

#include "charts/diagramm.h"

namespace velmora {

// A4 landscape.
inline constexpr double kA4Breite = 841.8898;  // 297 mm
inline constexpr double kA4Hoehe = 595.2756;   // 210 mm

struct Seitenrechteck {
  double x = 0;
  double y = 0;
  double breite = 0;
  double hoehe = 0;
};

struct Druckseite {
  double Schriftgroesse = 0;  // of the title, in points
  double TitelGrundlinie = 0; // y of the title's baseline; the title starts at Bild.x
  Seitenrechteck Bild;        // where the chart goes
};

// The layout on a page of `breite` × `hoehe` points for a chart of the usual proportions
// (BildBreite × BildHoehe).
Druckseite SeiteAnordnen(double breite = kA4Breite, double hoehe = kA4Hoehe);

// What a page names: the chart, the object, the year or month, the site (the location line of
// the year file) and the time scale, e.g.
// "Sichtbarkeit – Jupiter – März 2026 – Berlin (52°31' N, 13°24' O, 34 m) – MEZ/MESZ".
struct Seitenangaben {
  std::string_view Objekt;
  int Jahr = 0;
  int Monat = 0;  // 0: the whole year
  std::string_view Ort;
  std::string_view Zeitskala;
};
std::string Seitentitel(Diagramm diagramm, const Seitenangaben& angaben);

}  // namespace velmora
