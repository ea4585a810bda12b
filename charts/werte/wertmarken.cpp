#include "charts/werte/wertmarken.h"

#include "charts/geometrie.h"
#include "charts/werte/wertkurve.h"

namespace velmora::werte {

namespace {

constexpr Farbe kMarkenRot = Rgb(192, 0, 0);
constexpr int kAbstand = 3;   // pixels between the curve and the tick
constexpr int kStrich = 8;    // length of the tick
constexpr int kZeile = 13;    // the label's line height above the tick

// The marks over the curve whose value at a date `wert` gives.
template <class Wert>
void Marken(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d, std::span<const Wertmarke> marken,
            Wert wert) {
  if (marken.empty()) return;
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  const Wertskala& skala = SkalaFuer(d, lage.Merkmale);
  for (const Wertmarke& m : marken) {
    if (m.Datum < a.Anfang || m.Datum > a.Ende + 1) continue;
    const auto v = wert(m.Datum);
    if (!v) continue;
    const int h = skala.Hoehe(*v);
    if (h < 0 || h > PlotHoehe) continue;
    const int x = RandLinks + Runde((m.Datum - a.Anfang) * PixelProTag);
    const int y = ZeileVonHoehe(h) - kAbstand;
    // The label stands over the curve without a cell of its own.
    c.Linie(x, y, x, y - kStrich, {kMarkenRot});
    c.TextOut(x - c.TextWidth(m.Text) / 2, y - kStrich - kZeile, m.Text, {kMarkenRot, std::nullopt});
  }
}

}  // namespace

void ZeichneWertmarken(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d,
                       std::span<const Wertmarke> marken) {
  Marken(c, lage, d, marken, [&](double datum) { return KurvenwertAm(lage, d, datum); });
}

void ZeichneWertmarken(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d,
                       const PlanetTabelle& tab, std::span<const Wertmarke> marken) {
  Marken(c, lage, d, marken, [&](double datum) { return KurvenwertAm(tab, d, datum); });
}

}  // namespace velmora::werte
