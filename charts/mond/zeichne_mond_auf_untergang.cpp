#include "charts/mond/zeichne_mond_auf_untergang.h"

#include "charts/geometrie.h"

namespace velmora {

void ZeichneMondAufUntergang(Canvas& c, const Lage& lage) {
  const MondTabelle& mond = lage.Tabellen.Mond;
  const Ansicht ansicht = SichtbarAnsicht(lage.Bereich);
  c.Pen.Width = 1;
  c.Pen.Color = kSilber;
  for (const int spalte : {MondTag::Aufgang, MondTag::Untergang}) {
    bool neuerZug = true;
    JedeSpalte(ansicht, [&](int x, double datum) {
      const auto zeit = WertAm(mond, datum, [spalte](const MondTag& t) { return t.Zeit(spalte); }, true);
      if (!zeit) return;
      const int h = ZeitZuY(false, datum, *zeit, lage.Modus, lage.Bereich);
      if (neuerZug)
        c.MoveTo(x, ZeileVonHoehe(h));
      else
        c.LineTo(x, ZeileVonHoehe(h));
      neuerZug = h < 0 || h > PlotHoehe;
    });
  }
}

}  // namespace velmora
