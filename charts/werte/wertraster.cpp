#include "charts/werte/wertraster.h"

#include "charts/geometrie.h"
#include "charts/jahresachse.h"
#include "charts/werte/farben.h"
#include "sky/tagesnummer.h"

namespace velmora::werte {

namespace {

void Werteachse(Leinwand& c, const Wertachse& achse, int ende) {
  const int links = achse.Beidseitig ? RandLinks - 6 : RandLinks - 10;
  const int rechts = achse.Beidseitig ? ende + 7 : ende;
  for (int v = achse.Von; v <= achse.Bis; v += achse.Schritt) {
    const int h = achse.Hoehe(v);
    c.Linie(links, ZeileVonHoehe(h), rechts, ZeileVonHoehe(h));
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
      c.Linie(RandLinks - 2, y, RandLinks, y);
      if (achse.Beidseitig) c.Linie(ende + 1, y, ende + 3, y);
    }
  }
}

}  // namespace

void Wertraster(Leinwand& c, const Lage& lage, const Wertachse& achse) {
  c.Stift.Breite = 1;
  c.Stift.Farbe = kRasterGrau;
  c.Schriftfarbe = kSchwarz;
  const Ansicht a = JahresAnsicht(lage.Bereich);
  const int ende = JahresEndeX(a);
  Jahresachse(c, a, lage.Jahr);
  Werteachse(c, achse, ende);
}

std::string MitBlanks(std::string text, std::size_t laenge) {
  if (text.size() < laenge) text.insert(0, laenge - text.size(), ' ');
  return text;
}

}  // namespace velmora::werte
