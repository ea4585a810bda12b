/*
 * Places each mark by asking KurvenwertAm for the curve's value at its moment and turning that
 * into a height on the scale SkalaFuer gives the curve too.
 */
#include "charts/werte/wertmarken.h"

#include "charts/geometrie.h"
#include "charts/werte/wertkurve.h"

namespace velmora::werte {

namespace {
constexpr Farbe kMarkenRot = Rgb(192, 0, 0);
}  // namespace

void ZeichneWertmarken(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d,
                       std::span<const Wertmarke> marken) {
  if (marken.empty()) return;
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  const Wertskala& skala = SkalaFuer(d, lage);
  for (const Wertmarke& m : marken) {
    // Datum carries the fraction of the day, so moments up to one day past a.Ende still pass.
    if (m.Datum < a.Anfang || m.Datum > a.Ende + 1) continue;
    const auto v = KurvenwertAm(lage, d, m.Datum);
    if (!v) continue;
    const int h = skala.Hoehe(*v);
    if (h < 0 || h > PlotHoehe) continue;
    const int x = RandLinks + Runde((m.Datum - a.Anfang) * PixelProTag);
    // Upwards from the curve: the tick covers 3 to 11 pixels, and the label's line starts 24 above
    // it (3 + 8 + 13).
    const int y = ZeileVonHoehe(h) - kStrichAbstand;
    // The label stands over the curve without a cell of its own.
    c.Linie(x, y, x, y - kStrichLaenge, {kMarkenRot});
    c.TextOut(x - c.TextWidth(m.Text) / 2, y - kStrichLaenge - kMarkenZeile, m.Text, {kMarkenRot, std::nullopt});
  }
}

}  // namespace velmora::werte
