#include "charts/alle/planetenlinien.h"

#include "charts/alle/planetenfarben.h"
#include "charts/geometrie.h"
#include "sky/suche.h"

namespace velmora::alle {

namespace {

// The night's edges on one column, as heights: sunset, end of nautical twilight, its beginning
// in the morning, sunrise. A height on an edge counts as the brighter side.
struct Nachtgrenzen {
  int Abend, DunkelAbend, DunkelMorgen, Morgen;
  Himmel Bei(int h) const {
    if (h <= Abend || h >= Morgen) return Himmel::Tag;
    if (h <= DunkelAbend || h >= DunkelMorgen) return Himmel::Daemmerung;
    return Himmel::Dunkel;
  }
};

// The column at `datum`, the rows of each table found by `klammer(tabelle)`.
template <class Klammer>
Linienspalte Spalte(const Lage& lage, int x, double datum, Klammer klammer) {
  Linienspalte s{x, datum, {}};
  const SonnenTabelle& sonne = lage.Tabellen.Sonne;
  const Nachbarn ks = klammer(sonne, 0);
  const NachtKorrektur korrektur = Zeitkorrektur(false, datum, lage.Zeitskala, lage.Zeitraum);
  const auto hoehe = [&](double zeit) { return ZeitZuY(zeit, korrektur); };
  const Fenster nacht = NachtZeiten(sonne, ks, datum);
  const Fenster dunkel = DunkelZeiten(sonne, ks, datum);
  const Nachtgrenzen grenzen{hoehe(nacht.Abend), hoehe(dunkel.Abend), hoehe(dunkel.Morgen),
                             hoehe(nacht.Morgen)};
  for (std::size_t i = 0; i < lage.Kurven.size(); ++i) {
    const PlanetTabelle& tab = *lage.Kurven[i].Tabelle;
    if (tab.Leer()) continue;
    const auto p = SpaltenzeitenAm(tab, klammer(tab, static_cast<int>(i) + 1), datum,
                                   lage.Zeitskala, lage.Zeitraum);
    for (int k = PlanetTag::Aufgang; k <= PlanetTag::Untergang; ++k) {
      const int h = p.HoeheVon(k);
      s.Punkte[i][static_cast<std::size_t>(k - 1)] = {h, grenzen.Bei(h)};
    }
  }
  return s;
}

}  // namespace

std::vector<Linienspalte> Linienspalten(const Lage& lage) {
  std::vector<Linienspalte> spalten;
  if (lage.Tabellen.Sonne.Leer()) return spalten;
  // One walk along the sun table (tabelle 0) and each planet's (1..7).
  Laeufer<SonnenTabelle> sonnenLauf(lage.Tabellen.Sonne);
  std::vector<Laeufer<PlanetTabelle>> planetenLauf;
  for (const Kurve& k : lage.Kurven) planetenLauf.emplace_back(*k.Tabelle);
  spalten.reserve(PlotBreite + 1);
  JedeSpalte(SichtbarAnsicht(lage.Zeitraum), [&](int x, double datum) {
    spalten.push_back(Spalte(lage, x, datum, [&](const auto&, int tabelle) {
      return tabelle == 0 ? sonnenLauf.Klammer(datum)
                          : planetenLauf[static_cast<std::size_t>(tabelle - 1)].Klammer(datum);
    }));
  });
  return spalten;
}

std::optional<Linienspalte> LinienspalteAn(const Lage& lage, int x) {
  const Ansicht a = SichtbarAnsicht(lage.Zeitraum);
  const int j = x - RandLinks;
  if (lage.Tabellen.Sonne.Leer() || j < 0 || j > PlotBreite) return std::nullopt;
  const double datum = a.SpaltenDatum(j);
  if (datum > a.Ende) return std::nullopt;
  return Spalte(lage, x, datum, [&](const auto& tabelle, int) { return Klammer(tabelle, datum); });
}

void ZeichnePlanetenlinien(Zeichenflaeche& c, const Lage& lage) {
  const std::vector<Linienspalte> spalten = Linienspalten(lage);
  const Stift vorher = c.Stift;
  // The light strokes first, so that where lines cross a bold one stays whole.
  for (const Himmel art : {Himmel::Daemmerung, Himmel::Dunkel}) {
    const bool dunkel = art == Himmel::Dunkel;
    c.Stift = {Farbe{}, dunkel ? 2 : 1, StiftStil::Voll, StiftModus::Kopieren};
    for (std::size_t i = 0; i < lage.Kurven.size(); ++i) {
      const Farbe farbe = lage.Kurven[i].Farbe;
      c.Stift.Farbe = dunkel ? farbe : Hell(farbe);
      for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t j = 0; j + 1 < spalten.size(); ++j) {
          const Linienpunkt& p = spalten[j].Punkte[i][k];
          const Linienpunkt& q = spalten[j + 1].Punkte[i][k];
          if (p.Himmel == Himmel::Tag || q.Himmel == Himmel::Tag) continue;
          // A piece between dark and twilight is drawn light: bold only in the dark.
          const bool beideDunkel = p.Himmel == Himmel::Dunkel && q.Himmel == Himmel::Dunkel;
          if (beideDunkel != dunkel) continue;
          c.Linie(spalten[j].X, ZeileVonHoehe(p.Hoehe), spalten[j + 1].X, ZeileVonHoehe(q.Hoehe));
        }
    }
  }
  c.Stift = vorher;
}

void ZeichnePlanetennamen(Zeichenflaeche& c, const Lage& lage) {
  SchreibeNamen(c, lage.Kurven, Planetennamen(Linienspalten(lage), lage.Kurven,
                                              [&c](const char* name) { return c.TextWidth(name); }));
}

void SchreibeNamen(Zeichenflaeche& c, std::span<const Kurve> kurven,
                   const std::vector<Planetenname>& namen) {
  const Pinsel pinsel = c.Pinsel;
  const Farbe schrift = c.Schriftfarbe;
  c.Pinsel = {kWeiss, PinselStil::Voll};
  for (const Planetenname& n : namen) {
    const Kurve& k = kurven[static_cast<std::size_t>(n.Planet)];
    c.Schriftfarbe = k.Farbe;
    c.TextOut(n.Zelle.Links, n.Zelle.Oben, k.Name);
  }
  c.Pinsel = pinsel;
  c.Schriftfarbe = schrift;
}

}  // namespace velmora::alle
