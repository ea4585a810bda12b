#include "charts/werte/wertraster.h"

#include "charts/geometrie.h"
#include "charts/werte/farben.h"
#include "sky/tagesnummer.h"

namespace velmora::werte {

namespace {

void Linie(Canvas& c, int x1, int y1, int x2, int y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// Month lines run from the plot's top line to 10 pixels below its bottom line.
void Monatslinie(Canvas& c, int x) { Linie(c, x, ZeileVonHoehe(PlotHoehe), x, ZeileVonHoehe(-10)); }

// `ende` is the column of the year-end line.
void Datumsachse(Canvas& c, const Ansicht& a, int jahr, int ende) {
  for (int m = 1; m <= 12; ++m) {
    Monatslinie(c, a.X(TagesNummerVon(1, m, jahr)));
    const std::string_view name = MonatsNamen[m];
    c.TextOut(a.X(TagesNummerVon(15, m, jahr)) - c.TextWidth(name) / 2, ZeileVonHoehe(-5), name);
  }
  Monatslinie(c, ende);
  // Every Monday, as on the visibility chart, so that the weeks line up in all six charts.
  const double ersterMontag = a.Anfang + (8 - Wochentag(a.Anfang)) % 7;
  for (double t = ersterMontag; t <= a.Ende; t += 7) {
    const int x = a.X(t);
    Linie(c, x, ZeileVonHoehe(0), x, ZeileVonHoehe(-3));
  }
}

void Werteachse(Canvas& c, const Wertachse& achse, int ende) {
  const int links = achse.Beidseitig ? RandLinks - 6 : RandLinks - 10;
  const int rechts = achse.Beidseitig ? ende + 7 : ende;
  for (int v = achse.Von; v <= achse.Bis; v += achse.Schritt) {
    const int h = achse.Hoehe(v);
    Linie(c, links, ZeileVonHoehe(h), rechts, ZeileVonHoehe(h));
    const std::string text = achse.Text(v);
    const int oben = ZeileVonHoehe(h + 6);
    if (achse.Beidseitig) {
      c.TextOut(RandLinks - 12 - c.TextWidth(text), oben, text);
      c.TextOut(ende + 12, oben, text);
    } else {
      c.TextOut(RandLinks - 45, oben, text);
    }
  }
  for (int v = achse.Von; v < achse.Bis; v += achse.Schritt) {
    for (int k = 1; k <= 3; ++k) {
      const int y = ZeileVonHoehe(achse.Hoehe(v + k * achse.Unterschritt));
      Linie(c, RandLinks - 2, y, RandLinks, y);
      if (achse.Beidseitig) Linie(c, ende + 1, y, ende + 3, y);
    }
  }
}

}  // namespace

void Wertraster(Canvas& c, const Lage& lage, const Wertachse& achse) {
  c.Pen.Width = 1;
  c.Pen.Color = kRasterGrau;
  c.FontColor = kSchwarz;
  const Ansicht a = JahresAnsicht(lage.Bereich);
  // One pixel right of the last day's column, so that the 2-pixel curves end inside the frame.
  const int ende = RandLinks + Runde(a.Ende - a.Anfang) * PixelProTag + 1;
  Datumsachse(c, a, lage.Jahr, ende);
  Werteachse(c, achse, ende);
}

std::string MitBlanks(std::string text, std::size_t laenge) {
  if (text.size() < laenge) text.insert(0, laenge - text.size(), ' ');
  return text;
}

}  // namespace velmora::werte
