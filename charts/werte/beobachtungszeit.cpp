#include "charts/werte/beobachtungszeit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "charts/geometrie.h"
#include "charts/jahresachse.h"
#include "charts/kurvenzug.h"
#include "charts/plotbeschnitt.h"
#include "charts/spaltenflaeche.h"
#include "charts/strecken.h"
#include "charts/werte/farben.h"
#include "charts/werte/wertraster.h"
#include "sky/suche.h"

namespace velmora::werte {

namespace {

constexpr double kPixelProStunde = PlotHoehe / 16.0;

// The hours' axis stays fixed whatever the axes of the value charts: its nights are compared
// with the length of a night.
constexpr Wertskala kStundenSkala{
    0, 0, kPixelProStunde, {.Von = 0, .Bis = 16, .Schritt = 2, .Unterschritt = 0.5, .Nachsatz = " h"}};

// At most two stretches of a night, as heights on the visibility chart (between pixels).
struct Stuecke {
  std::array<double, 2> Von{}, Bis{};
  int Anzahl = 0;
  void Dazu(Hoehe a, Hoehe b) {
    if (Anzahl == 2) return;
    Von[Anzahl] = std::min(a.Genau, b.Genau);
    Bis[Anzahl] = std::max(a.Genau, b.Genau);
    ++Anzahl;
  }
  double Laenge() const {
    double l = 0;
    for (int i = 0; i < Anzahl; ++i) l += Bis[i] - Von[i];
    return l;
  }
  double Gemeinsam(const Stuecke& o) const {
    double l = 0;
    for (int i = 0; i < Anzahl; ++i)
      for (int j = 0; j < o.Anzahl; ++j) l += std::max(0.0, std::min(Bis[i], o.Bis[j]) - std::max(Von[i], o.Von[j]));
    return l;
  }
};

// The stretches a body of table `tab` is up inside window `fenster` of the night of `datum`, as
// the visibility chart's areas and the Moon's shade take them.
template <class Tab>
Stuecke AufImFenster(const Lage& lage, const Tab& tab, int auf, int unter, double datum, Fenster fenster) {
  Stuecke s;
  // A length of time: on the clock without a change to summer time in the night.
  const auto p = SpaltenzeitenAm(tab, Klammer(tab, datum), datum, Zeitskala::Mez, lage.Zeitraum);
  Strecken(p.HoehenVon(auf), p.HoehenVon(unter), p.Hoehen(fenster.Abend), p.Hoehen(fenster.Morgen),
           [&](Hoehe von, Hoehe bis) { s.Dazu(von, bis); });
  return s;
}

// At the defaults: from the rows of the object, the Sun and the Moon.
std::optional<Nachtstunden> AusDenZeilen(const Lage& lage, const PlanetTabelle& planet, double datum,
                                         bool mitMond) {
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  if (planet.Leer() || sonne.Leer()) return std::nullopt;
  const Nachbarn k = Klammer(sonne, datum);
  const Stuecke sichtbar =
      AufImFenster(lage, planet, PlanetTag::Aufgang, PlanetTag::Untergang, datum, DunkelZeiten(sonne, k, datum));
  const double stunden = sichtbar.Laenge() / ZeitSkala;
  const MondTabelle& mond = lage.Tabellen.Mond;
  if (!mitMond || mond.Leer()) return Nachtstunden{stunden, stunden};
  const Stuecke mondAuf =
      AufImFenster(lage, mond, MondTag::Aufgang, MondTag::Untergang, datum, NachtZeiten(sonne, k, datum));
  return Nachtstunden{stunden, stunden - sichtbar.Gemeinsam(mondAuf) / ZeitSkala};
}

// The Moon itself: up while the sky is dark, never moon-free.
std::optional<Nachtstunden> MondAusDenZeilen(const Lage& lage, double datum) {
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  const MondTabelle& mond = lage.Tabellen.Mond;
  if (mond.Leer() || sonne.Leer()) return std::nullopt;
  const Stuecke auf = AufImFenster(lage, mond, MondTag::Aufgang, MondTag::Untergang, datum,
                                   DunkelZeiten(sonne, Klammer(sonne, datum), datum));
  return Nachtstunden{auf.Laenge() / ZeitSkala, 0};
}

double Summe(const std::vector<Uhrspanne>& spannen) {
  double s = 0;
  for (const Uhrspanne& u : spannen) s += u.Bis - u.Von;
  return s;
}

const PlanetTabelle& TabelleVon(const Lage& lage, std::size_t kurve) {
  return lage.Kurven.empty() ? lage.Tabellen.Planet : *lage.Kurven[kurve].Tabelle;
}

std::optional<Nachtstunden> Nacht(const Lage& lage, std::size_t kurve, double nacht, bool mitMond) {
  if (!lage.Kurven.empty() && kurve >= lage.Kurven.size()) return std::nullopt;
  if (lage.Beobachtung) {
    const Nachtzeiten* n = lage.Beobachtung->Am(kurve, nacht);
    if (!n) return std::nullopt;
    return Nachtstunden{Summe(n->Beobachtbar), Summe(n->Mondfrei)};
  }
  if (lage.Kurven.empty() && lage.Merkmale.Mondwerte) return MondAusDenZeilen(lage, nacht);
  return AusDenZeilen(lage, TabelleVon(lage, kurve), nacht, mitMond);
}

// Calls f(x, hours) for each column of the year whose night has hours on `kurve`: a night's
// columns show its hours, worked out once.
template <class F>
void JedeNacht(const Lage& lage, std::size_t kurve, bool mitMond, F f) {
  double vorher = -1;
  std::optional<Nachtstunden> n;
  JedeSpalte(JahresAnsicht(lage.Zeitraum), [&](int x, double datum) {
    const double nacht = std::floor(datum);
    if (nacht != vorher) n = Nacht(lage, kurve, nacht, mitMond);
    vorher = nacht;
    if (n) f(x, *n);
  });
}

void Flaeche(Zeichenflaeche& c, const Lage& lage) {
  Spaltenflaeche alle, mondfrei;
  const auto hoehe = [](double stunden) {
    const double h = StundenHoehe(stunden);
    return Hoehe{Runde(h), h};
  };
  JedeNacht(lage, 0, true, [&](int x, const Nachtstunden& n) {
    // Each tone on its own rows: no pixel painted twice.
    mondfrei.Spanne(x, hoehe(0), hoehe(n.Mondfrei), kMondfreiGruen);
    alle.Spanne(x, hoehe(n.Mondfrei), hoehe(n.Stunden), kBeobachtbarGruen);
  });
  c.Flaeche(alle);
  c.Flaeche(mondfrei);
}

void Linien(Zeichenflaeche& c, const Lage& lage) {
  for (std::size_t k = 0; k < lage.Kurven.size(); ++k) {
    Kurvenzug zug(c, {lage.Kurven[k].Farbe, 2});
    JedeNacht(lage, k, false, [&](int x, const Nachtstunden& n) { zug.Punkt(x, StundenHoehe(n.Stunden)); });
    zug.Abschliessen();
  }
}

// The overview's names in the right margin at the height where each line ends, moved apart
// where they would overlap.
void Namen(Zeichenflaeche& c, const Lage& lage) {
  constexpr int kZeile = 12;
  struct Name {
    int Hoehe;
    std::size_t Kurve;
  };
  std::vector<Name> namen;
  const double ende = JahresAnsicht(lage.Zeitraum).Ende;
  for (std::size_t k = 0; k < lage.Kurven.size(); ++k)
    if (const auto n = Nacht(lage, k, std::floor(ende), false)) namen.push_back({Runde(StundenHoehe(n->Stunden)), k});
  std::sort(namen.begin(), namen.end(), [](const Name& a, const Name& b) { return a.Hoehe < b.Hoehe; });
  for (std::size_t i = 1; i < namen.size(); ++i) namen[i].Hoehe = std::max(namen[i].Hoehe, namen[i - 1].Hoehe + kZeile);
  for (const Name& n : namen)
    c.TextOut(RandLinks + PlotBreite + 3, ZeileVonHoehe(n.Hoehe) - 3 - kZeile / 2, lage.Kurven[n.Kurve].Name,
              {lage.Kurven[n.Kurve].Farbe, std::nullopt});
}

}  // namespace

double StundenHoehe(double stunden) {
  if (!(stunden > -100)) stunden = -100;
  if (!(stunden < 100)) stunden = 100;
  return stunden * kPixelProStunde;
}

std::optional<Nachtstunden> NachtstundenAm(const Lage& lage, std::size_t kurve, double datum) {
  return Nacht(lage, kurve, std::floor(datum), true);
}

void ZeichneBeobachtungszeit(Zeichenflaeche& c, const Lage& lage) {
  const ImPlot imPlot(c);
  if (lage.Kurven.empty()) Flaeche(c, lage);
  else Linien(c, lage);
}

void ZeichneBeobachtungszeitraster(Zeichenflaeche& c, const Lage& lage) {
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  Jahresachse(c, a, lage.Jahr, kRasterGrau);
  Werteachse(c, kStundenSkala, JahresEndeX(a));
  Namen(c, lage);
}

}  // namespace velmora::werte
