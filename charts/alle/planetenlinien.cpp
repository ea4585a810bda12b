#include "charts/alle/planetenlinien.h"

#include "charts/alle/planetenfarben.h"
#include "charts/geometrie.h"
#include "charts/plotbeschnitt.h"
#include "sky/suche.h"

namespace velmora::alle {

namespace {

// The night's edges on one column, as heights: sunset, end of nautical twilight, its beginning
// in the morning, sunrise. A height on an edge counts as the brighter side.
struct Nachtgrenzen {
  int Abend, DunkelAbend, DunkelMorgen, Morgen;
  // With edges 40, 90, 300 and 350, height 40 is Tag, 41 to 90 Daemmerung, 91 to 299 Dunkel, 300
  // to 349 Daemmerung and 350 Tag. Where the two dark edges meet or cross, no height is Dunkel.
  Himmel Bei(int h) const {
    if (h <= Abend || h >= Morgen) return Himmel::Tag;
    if (h <= DunkelAbend || h >= DunkelMorgen) return Himmel::Daemmerung;
    return Himmel::Dunkel;
  }
};

// The lines of column `s` (its points daylight, as made) at its date, the rows of each table
// found by `klammer(tabelle)`.
template <class Klammer>
void Fuellen(Linienspalte& s, const Lage& lage, Klammer klammer) {
  const double datum = s.Datum;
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
    if (!Abgedeckt(tab, datum)) continue;
    const auto p = SpaltenzeitenAm(tab, klammer(tab, static_cast<int>(i) + 1), datum,
                                   lage.Zeitskala, lage.Zeitraum);
    for (int k = PlanetTag::Aufgang; k <= PlanetTag::Untergang; ++k) {
      const double genau = p.HoeheGenauVon(k);
      const int h = Runde(genau);
      s.Punkte[i][static_cast<std::size_t>(k - 1)] = {genau, h, grenzen.Bei(h)};
    }
  }
}

}  // namespace

std::vector<Linienspalte> Linienspalten(const Lage& lage) {
  std::vector<Linienspalte> spalten;
  if (lage.Tabellen.Sonne.Leer()) return spalten;
  // One walk along the sun table (tabelle 0) and each planet's (1..7).
  Laeufer<SonnenTabelle> sonnenLauf(lage.Tabellen.Sonne);
  std::vector<Laeufer<PlanetTabelle>> planetenLauf;
  for (const Kurve& k : lage.Kurven) planetenLauf.emplace_back(*k.Tabelle);
  // Each column made in its place: a column is some 400 bytes.
  spalten.resize(PlotBreite + 1);
  std::size_t n = 0;
  JedeSpalteIn(
      SichtbarAnsicht(lage.Zeitraum),
      [&](int x, double datum) {
        Linienspalte& s = spalten[n++];
        s.X = x;
        s.Datum = datum;
        Fuellen(s, lage, [&](const auto&, int tabelle) {
          return tabelle == 0 ? sonnenLauf.Klammer(datum)
                              : planetenLauf[static_cast<std::size_t>(tabelle - 1)].Klammer(datum);
        });
      },
      lage.Tabellen.Sonne);
  spalten.resize(n);
  return spalten;
}

std::optional<Linienspalte> LinienspalteAn(const Lage& lage, int x) {
  const Ansicht a = SichtbarAnsicht(lage.Zeitraum);
  const int j = x - RandLinks;
  if (lage.Tabellen.Sonne.Leer() || j < 0 || j > PlotBreite) return std::nullopt;
  const double datum = a.SpaltenDatum(j);
  if (datum > a.Ende || !Abgedeckt(lage.Tabellen.Sonne, datum)) return std::nullopt;
  Linienspalte s{x, datum, {}};
  Fuellen(s, lage, [&](const auto& tabelle, int) { return Klammer(tabelle, datum); });
  return s;
}

void ZeichnePlanetenlinien(Zeichenflaeche& c, const Lage& lage, const std::vector<Linienspalte>& spalten) {
  const ImPlot imPlot(c);
  std::vector<Zugpunkt> zug;
  zug.reserve(spalten.size());
  const auto punkt = [&](std::size_t j, std::size_t i, std::size_t k) {
    const Linienpunkt& p = spalten[j].Punkte[i][k];
    const int x = spalten[j].X;
    return Zugpunkt{{x, ZeileVonHoehe(p.Hoehe)}, {static_cast<double>(x), ZeileVonHoehe(0) - p.Genau}};
  };
  // The light strokes first, so that where lines cross a bold one stays whole.
  for (const Himmel art : {Himmel::Daemmerung, Himmel::Dunkel}) {
    const bool dunkel = art == Himmel::Dunkel;
    for (std::size_t i = 0; i < lage.Kurven.size(); ++i) {
      const Farbe farbe = lage.Kurven[i].Farbe;
      const Stift stift{dunkel ? farbe : Hell(farbe), dunkel ? 2 : 1};
      const auto zeichnen = [&] {
        if (zug.empty()) return;
        c.Linienzug(zug, stift);
        zug.clear();
      };
      // Each run of pieces of one kind is one polyline, from column to column.
      for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t j = 0; j + 1 < spalten.size(); ++j) {
          const Linienpunkt& p = spalten[j].Punkte[i][k];
          const Linienpunkt& q = spalten[j + 1].Punkte[i][k];
          // A piece between dark and twilight is drawn light: bold only in the dark.
          const bool beideDunkel = p.Himmel == Himmel::Dunkel && q.Himmel == Himmel::Dunkel;
          if (p.Himmel == Himmel::Tag || q.Himmel == Himmel::Tag || beideDunkel != dunkel) {
            zeichnen();
            continue;
          }
          if (zug.empty()) zug.push_back(punkt(j, i, k));
          zug.push_back(punkt(j + 1, i, k));
        }
        zeichnen();
      }
    }
  }
}

void ZeichnePlanetennamen(Zeichenflaeche& c, const Lage& lage, const std::vector<Linienspalte>& spalten) {
  SchreibeNamen(c, lage.Kurven,
                Planetennamen(spalten, lage.Kurven, [&c](const char* name) { return c.TextWidth(name); }));
}

void ZeichnePlanetenlinien(Zeichenflaeche& c, const Lage& lage) { ZeichnePlanetenlinien(c, lage, Linienspalten(lage)); }

void SchreibeNamen(Zeichenflaeche& c, std::span<const Kurve> kurven,
                   const std::vector<Planetenname>& namen) {
  for (const Planetenname& n : namen) {
    const Kurve& k = kurven[static_cast<std::size_t>(n.Planet)];
    c.TextOut(n.Zelle.Links, n.Zelle.Oben, k.Name, {k.Farbe, kWeiss});
  }
}

}  // namespace velmora::alle
