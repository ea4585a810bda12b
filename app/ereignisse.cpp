#include "app/ereignisse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "charts/mond/zeichne_mondphasen.h"
#include "sky/objekte.h"

namespace velmora {

namespace {

// Rows on each side that an extremum must beat: the tables give two or four decimals, so a flat
// stretch or a last-digit wobble must not count as a maximum of its own. Planets change slowly
// (a week between two extrema of one kind at the least); the Moon's distance turns twice a month.
constexpr int kFensterPlanet = 5;
constexpr int kFensterMond = 3;

// Day number at row position `p` (1-based, between rows k and k + 1 by its fraction).
template <class Tab>
double DatumBei(const Tab& tab, double p) {
  const int k = std::clamp(static_cast<int>(std::floor(p)), 1, tab.Anzahl());
  const double anteil = p - k;
  if (anteil <= 0 || k == tab.Anzahl()) return tab[k].Datum;
  return tab[k].Datum + anteil * (tab[k + 1].Datum - tab[k].Datum);
}

// The row positions of the extrema of wert(1..n): a row (or a flat run of equal rows) that is
// the lowest (`groesste`: the highest) within `fenster` rows on either side and strictly below
// the rows at the window's ends. A flat run counts once, at its middle; a single row is refined
// by the parabola through it and its two neighbours.
template <class Wert>
std::vector<double> Extrema(int n, Wert wert, int fenster, bool groesste) {
  const auto w = [&](int k) { return groesste ? -wert(k) : wert(k); };
  std::vector<double> lagen;
  for (int k = 1 + fenster; k + fenster <= n; ++k) {
    const double y = w(k);
    int ende = k;
    while (ende + fenster < n && w(ende + 1) == y) ++ende;
    if (ende + fenster > n || !(w(k - fenster) > y) || !(w(ende + fenster) > y)) continue;
    bool tiefst = true;
    for (int j = k - fenster; j <= ende + fenster && tiefst; ++j) tiefst = w(j) >= y;
    if (!tiefst) continue;
    double lage = (k + ende) / 2.0;
    if (ende == k) {
      const double y0 = w(k - 1), y2 = w(k + 1);
      const double krumm = y0 - 2 * y + y2;
      if (krumm > 0) lage += std::clamp(0.5 * (y0 - y2) / krumm, -0.5, 0.5);
    }
    lagen.push_back(lage);
    k = ende;
  }
  return lagen;
}

// Linear value of wert at row position p.
template <class Wert>
double WertBei(int n, Wert wert, double p) {
  const int k = std::clamp(static_cast<int>(std::floor(p)), 1, n);
  const double anteil = p - k;
  if (anteil <= 0 || k == n) return wert(k);
  return wert(k) + anteil * (wert(k + 1) - wert(k));
}

// The extrema of one column as events of kind `art`, keeping those that `gilt` accepts by value.
template <class Tab, class Wert, class Gilt>
void ExtremaAlsEreignisse(const Tab& tab, Wert wert, int fenster, bool groesste, Ereignisart art,
                          Gilt gilt, std::vector<Ereignis>& aus) {
  const int n = tab.Anzahl();
  for (const double p : Extrema(n, wert, fenster, groesste)) {
    const double v = WertBei(n, wert, p);
    if (gilt(v)) aus.push_back({DatumBei(tab, p), art, v});
  }
}

// Where the elongation passes 0° (a conjunction) or ±180° (an opposition). For Mercury and Venus
// a passage from east to west is the inferior conjunction, from west to east the superior one.
void Konjunktionen(const PlanetTabelle& tab, bool innen, std::vector<Ereignis>& aus) {
  for (int k = 1; k < tab.Anzahl(); ++k) {
    const double a = tab[k].ElongGrad;
    const double b = tab[k + 1].ElongGrad;
    const bool nachWest = a > 0 && b <= 0;
    const bool nachOst = a <= 0 && b > 0;
    if (!nachWest && !nachOst) continue;
    const double schritt = std::remainder(b - a, 360.0);
    if (schritt == 0) continue;
    const bool opposition = std::fabs(a) > 90;
    const double ziel = opposition ? (a > 0 ? 180.0 : -180.0) : 0.0;
    const double anteil = std::clamp((ziel - a) / schritt, 0.0, 1.0);
    const Ereignisart art = opposition ? Ereignisart::Opposition
                            : !innen   ? Ereignisart::Konjunktion
                            : nachWest ? Ereignisart::UntereKonjunktion
                                       : Ereignisart::ObereKonjunktion;
    if (innen && opposition) continue;  // an inner planet never stands opposite the Sun
    aus.push_back({DatumBei(tab, k + anteil), art, ziel});
  }
}

// Whether the events of chart `d` are asked for (all when `nur` is empty).
bool Gefragt(std::optional<Diagramm> nur, Diagramm d) { return !nur || *nur == d; }

void Mondereignisse(const MondTabelle& mond, std::optional<Diagramm> nur,
                    std::vector<Ereignis>& aus) {
  constexpr Ereignisart kPhasen[] = {Ereignisart::Neumond, Ereignisart::ErstesViertel,
                                     Ereignisart::Vollmond, Ereignisart::LetztesViertel};
  constexpr double kWinkel[] = {0, 90, 180, -90};
  if (Gefragt(nur, Diagramm::Elongation))
    for (const Phasentermin& t : Mondphasen(mond)) {
      const auto i = static_cast<std::size_t>(t.Phase);
      aus.push_back({t.Datum, kPhasen[i], kWinkel[i]});
    }
  if (!Gefragt(nur, Diagramm::Entfernung)) return;
  const auto abstand = [&mond](int k) { return mond[k].Abstand; };
  const auto immer = [](double) { return true; };
  ExtremaAlsEreignisse(mond, abstand, kFensterMond, false, Ereignisart::Erdnaehe, immer, aus);
  ExtremaAlsEreignisse(mond, abstand, kFensterMond, true, Ereignisart::Erdferne, immer, aus);
}

void Planetenereignisse(const PlanetTabelle& tab, int objekt, std::optional<Diagramm> nur,
                        std::vector<Ereignis>& aus) {
  const bool innen = objekt == Nummer(Objekt::Merkur) || objekt == Nummer(Objekt::Venus);
  const auto immer = [](double) { return true; };
  if (Gefragt(nur, Diagramm::Elongation)) {
    Konjunktionen(tab, innen, aus);
    if (innen) {
      const auto elong = [&tab](int k) { return tab[k].ElongGrad; };
      ExtremaAlsEreignisse(tab, elong, kFensterPlanet, true,
                           Ereignisart::GroessteOestlicheElongation, [](double v) { return v > 0; },
                           aus);
      ExtremaAlsEreignisse(tab, elong, kFensterPlanet, false,
                           Ereignisart::GroessteWestlicheElongation, [](double v) { return v < 0; },
                           aus);
    }
  }
  if (innen && Gefragt(nur, Diagramm::Leuchtkraft)) {
    const auto mag = [&tab](int k) { return tab[k].Helligkeit; };
    ExtremaAlsEreignisse(tab, mag, kFensterPlanet, false, Ereignisart::GroessteHelligkeit, immer,
                         aus);
  }
  if (!Gefragt(nur, Diagramm::Entfernung)) return;
  const auto abstand = [&tab](int k) { return tab[k].Abstand; };
  ExtremaAlsEreignisse(tab, abstand, kFensterPlanet, false, Ereignisart::Erdnaehe, immer, aus);
}

}  // namespace

const char* EreignisName(Ereignisart art) {
  switch (art) {
    case Ereignisart::UntereKonjunktion: return "Untere Konjunktion";
    case Ereignisart::ObereKonjunktion: return "Obere Konjunktion";
    case Ereignisart::GroessteOestlicheElongation: return "Größte östliche Elongation";
    case Ereignisart::GroessteWestlicheElongation: return "Größte westliche Elongation";
    case Ereignisart::GroessteHelligkeit: return "Größte Helligkeit";
    case Ereignisart::Konjunktion: return "Konjunktion";
    case Ereignisart::Opposition: return "Opposition";
    case Ereignisart::Erdnaehe: return "Erdnähe";
    case Ereignisart::Erdferne: return "Erdferne";
    case Ereignisart::Neumond: return "Neumond";
    case Ereignisart::ErstesViertel: return "Erstes Viertel";
    case Ereignisart::Vollmond: return "Vollmond";
    case Ereignisart::LetztesViertel: return "Letztes Viertel";
  }
  return "";
}

const char* EreignisKuerzel(Ereignisart art) {
  switch (art) {
    case Ereignisart::UntereKonjunktion: return "UK";
    case Ereignisart::ObereKonjunktion: return "OK";
    case Ereignisart::GroessteOestlicheElongation: return "GöE";
    case Ereignisart::GroessteWestlicheElongation: return "GwE";
    case Ereignisart::GroessteHelligkeit: return "GH";
    case Ereignisart::Konjunktion: return "K";
    case Ereignisart::Opposition: return "O";
    case Ereignisart::Erdnaehe: return "EN";
    case Ereignisart::Erdferne: return "EF";
    case Ereignisart::Neumond: return "NM";
    case Ereignisart::ErstesViertel: return "EV";
    case Ereignisart::Vollmond: return "VM";
    case Ereignisart::LetztesViertel: return "LV";
  }
  return "";
}

Diagramm EreignisDiagramm(Ereignisart art) {
  switch (art) {
    case Ereignisart::GroessteHelligkeit: return Diagramm::Leuchtkraft;
    case Ereignisart::Erdnaehe:
    case Ereignisart::Erdferne: return Diagramm::Entfernung;
    default: return Diagramm::Elongation;
  }
}

std::vector<Ereignis> Ereignisse(const Jahrestabellen& tabellen, int objekt,
                                 std::optional<Diagramm> diagramm) {
  std::vector<Ereignis> aus;
  if (objekt == Nummer(Objekt::Erdmond)) Mondereignisse(tabellen.Mond, diagramm, aus);
  else if (IstPlanet(objekt))
    Planetenereignisse(tabellen.Planet, objekt, diagramm, aus);
  std::stable_sort(aus.begin(), aus.end(),
                   [](const Ereignis& a, const Ereignis& b) { return a.Datum < b.Datum; });
  return aus;
}

std::string DatumText(double datum) {
  const Kalendertag t = KalendertagVon(datum);
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.Tag % 100, t.Monat % 100, t.Jahr % 10000);
  return text;
}

std::string UhrzeitText(double datum) {
  const int minuten = static_cast<int>(std::lround((datum - std::floor(datum)) * 1440)) % 1440;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minuten / 60, minuten % 60);
  return text;
}

std::string EreignisZeile(const Ereignis& e, int objekt) {
  // A time that rounds up to midnight belongs to the next day.
  const double datum = std::floor(e.Datum * 1440 + 0.5) / 1440;
  char wert[32];
  switch (EreignisDiagramm(e.Art)) {
    case Diagramm::Leuchtkraft: std::snprintf(wert, sizeof wert, "%.2f m", e.Wert); break;
    case Diagramm::Entfernung:
      if (objekt == Nummer(Objekt::Erdmond)) std::snprintf(wert, sizeof wert, "%.0f km", e.Wert);
      else std::snprintf(wert, sizeof wert, "%.4f AU", e.Wert);
      break;
    default: std::snprintf(wert, sizeof wert, "%.1f°", e.Wert); break;
  }
  return DatumText(datum) + '\t' + EreignisName(e.Art) + '\t' + UhrzeitText(datum) + " MEZ\t" +
         wert;
}

}  // namespace velmora
