#include "charts/sichtbar/achsraster_sichtbarkeit.h"

#include <cstdio>
#include <string>

#include "charts/geometrie.h"
#include "charts/jahresachse.h"
#include "sky/tagesnummer.h"
#include "sky/textformen.h"

namespace velmora {

namespace {

constexpr Farbe kGrau = Rgb(128, 128, 128);

// Rows of the date axis.
constexpr int kLinieUnten = ZeileVonHoehe(-10);                  // 479: date lines end here
constexpr int kLinieOben = ZeileVonHoehe(PlotHoehe + 5);         // 32: month view only
constexpr int kTextUnten1 = ZeileVonHoehe(-5);                   // 474: month name, evening day
constexpr int kTextUnten2 = ZeileVonHoehe(-18);                  // 487: evening weekday
constexpr int kTextOben1 = ZeileVonHoehe(PlotHoehe + RandOben - 18);  // 18: morning day
constexpr int kTextOben2 = ZeileVonHoehe(PlotHoehe + RandOben - 5);   // 5: morning weekday

// Text centred on column x; half a pixel of an odd width is rounded to even.
void Zentriert(Zeichenflaeche& c, int x, int y, const std::string& text) {
  c.TextOut(x - Runde(c.TextWidth(text) * 0.5), y, text, {});
}

// Width of the axis from RandLinks: through the last day's double column in the year view, to
// the last day's line in the month view.
int XEnde(const Ansicht& a) {
  return a.Monatsansicht ? a.X(a.Ende) - RandLinks : JahresEndeX(a) - RandLinks;
}

// One line per night: below it the evening's day and weekday, above it the morning's.
void Monatsachse(Zeichenflaeche& c, const Ansicht& a, const Zeitraum& z, int jahr) {
  for (int d = 1; d <= z.TageImZeitraum; ++d) {
    const double t = TagesNummerVon(d, z.Monat, jahr);
    const int x = a.X(t);
    c.Linie(x, kLinieOben, x, kLinieUnten, {kGrau});
    Zentriert(c, x, kTextUnten1, std::to_string(d));
    Zentriert(c, x, kTextUnten2, WochentagNamen[Wochentag(t)]);
    Zentriert(c, x, kTextOben1, std::to_string(d < z.TageImZeitraum ? d + 1 : 1));
    Zentriert(c, x, kTextOben2, WochentagNamen[Wochentag(t + 1)]);
  }
  c.TextOut(RandLinks + XEnde(a) + 12, kTextUnten2, std::to_string(jahr), {});
  c.TextOut(RandLinks - 35, kTextUnten2, MonatsNamen[z.Monat], {});
}

// Hour lines from 15:00 (h = −9) to 09:00 (h = 9), midnight in double width, labelled on both
// sides; then quarter-hour ticks just outside the plot's left and right edges. Clock positions:
// the time scale is not applied.
void Stundenraster(Zeichenflaeche& c, const Lage& lage, int xEnde) {
  const auto zeile = [&](double stunde) {
    return ZeileVonHoehe(ZeitZuY(true, lage.Zeitraum.JahrAnfang, stunde, lage.Zeitskala, lage.Zeitraum));
  };
  const auto uhrzeit = [](int h) { return h < 0 ? h + 24 : h; };
  for (int h = -9; h <= 9; ++h) {
    const int r = zeile(uhrzeit(h));
    c.Linie(RandLinks - 6, r, RandLinks + xEnde + 7, r, {kGrau, h == 0 ? 2 : 1});
    const std::string text = UhrzeitDerMinute(uhrzeit(h) * 60);
    c.TextOut(RandLinks - 12 - c.TextWidth(text), r - 6, text, {});
    c.TextOut(RandLinks + xEnde + 12, r - 6, text, {});
  }
  for (int h = -9; h <= 8; ++h) {
    for (int q = 1; q <= 3; ++q) {
      const int r = zeile(uhrzeit(h) + q * 0.25);
      c.Linie(RandLinks - 2, r, RandLinks, r, {kGrau});
      c.Linie(RandLinks + xEnde + 1, r, RandLinks + xEnde + 3, r, {kGrau});
    }
  }
}

}  // namespace

void AchsrasterSichtbarkeit(Zeichenflaeche& c, const Lage& lage) {
  const Ansicht a = SichtbarAnsicht(lage.Zeitraum);
  if (a.Monatsansicht)
    Monatsachse(c, a, lage.Zeitraum, lage.Jahr);
  else
    Jahresachse(c, a, lage.Jahr, kGrau);
  Stundenraster(c, lage, XEnde(a));
}

}  // namespace velmora
