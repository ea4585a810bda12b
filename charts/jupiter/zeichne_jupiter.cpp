#include "charts/jupiter/zeichne_jupiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "charts/geometrie.h"
#include "charts/plotbeschnitt.h"

namespace velmora {

namespace {

// A time before noon belongs to the night that began the evening before; the mark stands in the
// column of that evening. nullopt when the night lies outside the shown month.
std::optional<double> NachtImZeitraum(double datum, double zeit, const Zeitraum& z) {
  const double nacht = zeit < 12.0 ? datum - 1 : datum;
  if (nacht < z.ZeitraumAnfang || nacht > z.ZeitraumEnde) return std::nullopt;
  return nacht;
}

// The column of a night's marks. The first night's line is the plot's left edge: its marks,
// which stand up to 4 pixels left of the line on every other night, move right so that they
// stay on the plot.
int NachtX(const Ansicht& ansicht, double nacht) {
  constexpr int kLinks = 4;
  const int x = ansicht.X(nacht);
  return std::max(x, RandLinks + kLinks);
}

// Height of a time of that night; the night's date decides about summer time.
int NachtHoehe(double nacht, double zeit, const Lage& lage) {
  return ZeitZuY(false, nacht, zeit, lage.Zeitskala, lage.Zeitraum);
}

constexpr Farbe kGruen = Rgb(0, 128, 0);
constexpr Farbe kBlau = Rgb(0, 0, 255);
constexpr Farbe kRot = Rgb(255, 0, 0);

// How an event is drawn, decided by the kind at its begin (the code's first letter).
struct Darstellung {
  Farbe farbe;
  StiftStil stil;
  int versatz;  // shadow events stand right of the moon's own events
};

Darstellung DarstellungVon(const std::string& art) {
  switch (art.empty() ? '\0' : art[0]) {
    case 'D': return {kGruen, StiftStil::Voll, 0};
    case 'S': return {kGruen, StiftStil::Gepunktet, 2};
    case 'B': return {kBlau, StiftStil::Voll, 0};
    case 'V': return {kBlau, StiftStil::Gepunktet, 2};
    default: return {kRot, StiftStil::Gestrichelt, 0};
  }
}

// 15:00 and 09:00 are the bottom and top edges of the chart's time span: a begin or end there is
// taken as cut off by the edge and gets no tick (one minute of tolerance, in file time).
bool NahAn(double zeit, double kante) { return std::fabs(zeit - kante) <= 1.0 / 60; }

}  // namespace

std::vector<MondLinie> MondLinien(const Lage& lage) {
  std::vector<MondLinie> linien;
  if (!ZeichneJupiterAktiv(lage)) return linien;
  const Ansicht ansicht = SichtbarAnsicht(lage.Zeitraum);
  const JMondTabelle& tab = lage.Tabellen.JMonde;
  double vorigeNacht = -1.0;
  int vorigerMond = 0;
  int seite = -4;
  for (int i = 1; i <= tab.Anzahl(); ++i) {
    const JMondEreignis& e = tab[i];
    const double beginn = ZeitOder(e.Beginn, kMittag), ende = ZeitOder(e.Ende, kMittag);
    const auto nacht = NachtImZeitraum(e.Datum, beginn, lage.Zeitraum);
    if (!nacht) continue;
    // Another moon in the same night steps aside so that its line does not cover the previous
    // one; the same moon keeps its place, so its disc and shadow events stand side by side.
    if (std::fabs(*nacht - vorigeNacht) < 0.1) {
      if (e.Mond != vorigerMond) seite = seite == -4 ? 2 : -4;
    } else {
      seite = -4;
    }
    vorigeNacht = *nacht;
    vorigerMond = e.Mond;

    const int h1 = NachtHoehe(*nacht, beginn, lage);
    const int h2 = NachtHoehe(*nacht, ende, lage);
    linien.push_back({i, *nacht, NachtX(ansicht, *nacht) + seite + DarstellungVon(e.Art).versatz,
                      ZeileVonHoehe(h1), ZeileVonHoehe((h1 + h2) / 2), ZeileVonHoehe(h2),
                      !NahAn(beginn, 15.0), !NahAn(ende, 9.0)});
  }
  return linien;
}

std::vector<GrfRing> GrfRinge(const Lage& lage) {
  std::vector<GrfRing> ringe;
  if (!ZeichneJupiterAktiv(lage)) return ringe;
  const Ansicht ansicht = SichtbarAnsicht(lage.Zeitraum);
  const GrfTabelle& tab = lage.Tabellen.Grf;
  const auto ring = [&](int i, double zeit) {
    const auto nacht = NachtImZeitraum(tab[i].Datum, zeit, lage.Zeitraum);
    if (!nacht) return;
    const int x = NachtX(ansicht, *nacht);
    const int h = NachtHoehe(*nacht, zeit, lage);
    ringe.push_back({i, zeit, *nacht, x - 4, ZeileVonHoehe(h + 2), x + 4, ZeileVonHoehe(h - 2)});
  };
  for (int i = 1; i <= tab.Anzahl(); ++i) {
    ring(i, ZeitOder(tab[i].Durchgang1, kMittag));
    if (tab[i].Anzahl > 1) ring(i, ZeitOder(tab[i].Durchgang2, kMittag));
  }
  return ringe;
}

void ZeichneJupiterMonde(Zeichenflaeche& c, const Lage& lage) {
  if (!ZeichneJupiterAktiv(lage)) return;
  const ImPlot imPlot(c);
  const JMondTabelle& tab = lage.Tabellen.JMonde;
  // The gaps of dotted and dashed lines stay transparent.
  for (const MondLinie& l : MondLinien(lage)) {
    const std::string& art = tab[l.Ereignis].Art;
    const Darstellung d = DarstellungVon(art);
    const Stift voll{d.farbe};
    const int x = l.X;
    if (l.BeginnStrich) c.Linie(x - 2, l.Y1, x + 2, l.Y1, voll);  // the tick at the begin
    // Hidden behind the disc, then in the shadow (or the reverse): the line changes style
    // halfway, and the second half's pattern runs on from the first's.
    const bool geteilt = art == "BV" || art == "VB";
    const int mitte = geteilt ? l.Mitte : l.Y1;
    if (geteilt) c.Linie(x, l.Y1, x, mitte, {d.farbe, 1, art == "BV" ? StiftStil::Voll : StiftStil::Gepunktet});
    const StiftStil rest = art == "BV" ? StiftStil::Gepunktet : art == "VB" ? StiftStil::Voll : d.stil;
    c.Linie(x, mitte, x, l.Y2, {d.farbe, 1, rest, std::nullopt, std::abs(mitte - l.Y1)});
    if (l.EndeStrich) c.Linie(x - 2, l.Y2, x + 2, l.Y2, voll);  // and at the end
  }
}

void ZeichneJupiterGrf(Zeichenflaeche& c, const Lage& lage) {
  if (!ZeichneJupiterAktiv(lage)) return;
  const ImPlot imPlot(c);
  // A ring, not a disc.
  for (const GrfRing& r : GrfRinge(lage)) c.Ellipse(r.Links, r.Oben, r.Rechts, r.Unten, {kRot}, std::nullopt);
}

}  // namespace velmora
