#include "charts/mond/zeichne_mond.h"

#include <algorithm>

#include "charts/geometrie.h"

namespace velmora {

Farbe MondSchatten(double beleuchtet) {
  // Written so that NaN (interpolated from absurd rows of a bad file) counts as no light: it
  // would pass through std::clamp and the conversion to int would be undefined.
  const double f = beleuchtet > 0 ? std::min(beleuchtet, 1.0) : 0.0;
  return Rgb(248, 248 - static_cast<int>(48 * f), 248 - static_cast<int>(224 * f));
}

void ZeichneMond(Canvas& c, const Lage& lage) {
  const MondTabelle& mond = lage.Tabellen.Mond;
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  c.Pen.Width = 1;
  const StiftModus vorher = c.Pen.Mode;
  c.Pen.Mode = StiftModus::Mask;
  // Without sun rows there is no night to shade.
  if (!sonne.Leer()) {
    JedeSpalte(SichtbarAnsicht(lage.Bereich), [&](int x, double datum) {
      const auto beleuchtet =
          WertAm(mond, datum, [](const MondTag& t) { return t.Beleuchtet; }, false);
      if (!beleuchtet) return;
      c.Pen.Color = MondSchatten(*beleuchtet);
      const auto hoehe = [&](double zeit) {
        return ZeitZuY(false, datum, zeit, lage.Modus, lage.Bereich);
      };
      const auto mondHoehe = [&](int spalte) {
        return hoehe(*WertAm(mond, datum, [spalte](const MondTag& t) { return t.Zeit(spalte); }, true));
      };
      const int a = mondHoehe(MondTag::Aufgang);
      const int b = mondHoehe(MondTag::Untergang);
      const Fenster nacht = NachtZeiten(sonne, datum);
      const int f = hoehe(nacht.Abend);
      const int g = hoehe(nacht.Morgen);
      const auto linie = [&](int von, int bis) {
        c.MoveTo(x, ZeileVonHoehe(von));
        c.LineTo(x, ZeileVonHoehe(bis));
      };
      // A missing rise or set (12.0) lies above the plot, so outside the night between f and g.
      const bool aufInNacht = f < a && a < g;
      const bool unterInNacht = f < b && b < g;
      if (aufInNacht && unterInNacht && a < b) {
        linie(a, b);
      } else if (aufInNacht && unterInNacht && a > b) {  // sets in the evening, rises before dawn
        linie(f, b);
        linie(a, g);
      } else if (aufInNacht) {
        linie(a, g);
      } else if (unterInNacht) {
        linie(f, b);
      } else if (a < b) {  // rose before sunset and sets after sunrise: up all night
        linie(f, g);
      }
    });
  }
  c.Pen.Mode = vorher;
}

}  // namespace velmora
