#include "charts/alle/wertbeschriftung.h"

#include <cmath>

#include "sky/suche.h"

namespace velmora::alle {

Kurvenbelegung::Kurvenbelegung(const Lage& lage, const werte::Wertdiagramm& d) {
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage.Merkmale);
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  for (const Kurve& k : lage.Kurven) {
    std::vector<std::optional<Strecke>>& spalten = spalten_.emplace_back(PlotBreite + 1);
    if (!HatKurve(d, k)) continue;
    Laeufer lauf(*k.Tabelle);
    bool davor = false;  // whether the column before has a value
    double vorher = 0;
    int zeileVorher = 0;
    JedeSpalte(a, [&](int x, double datum) {
      const auto v = werte::KurvenwertAm(*k.Tabelle, lauf.Klammer(datum), datum, spalte, d.Winkel);
      davor = davor && v;
      if (!v) return;
      const int zeile = ZeileVonHoehe(skala.Hoehe(*v));
      // The line from the column before, unless an angle wraps round between them; 2 pixels wide
      // (a point is stamped over its row and the one below).
      const bool verbunden = davor && !(d.Winkel && std::fabs(*v - vorher) > 180);
      const int oben = verbunden ? std::min(zeile, zeileVorher) : zeile;
      const int unten = verbunden ? std::max(zeile, zeileVorher) : zeile;
      spalten[static_cast<std::size_t>(x - RandLinks)] = Strecke{oben, unten + 1, zeile};
      davor = true;
      vorher = *v;
      zeileVorher = zeile;
    });
  }
  for (const auto& spalten : spalten_) {
    std::vector<Strecke>& bloecke = bloecke_.emplace_back(
        static_cast<std::size_t>(PlotBreite / kBlock + 1),
        Strecke{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0});
    for (std::size_t j = 0; j < spalten.size(); ++j)
      if (const auto& s = spalten[j]) {
        Strecke& b = bloecke[j / static_cast<std::size_t>(kBlock)];
        b.Oben = std::min(b.Oben, s->Oben);
        b.Unten = std::max(b.Unten, s->Unten);
      }
  }
}

std::optional<int> Kurvenbelegung::Zeile(int kurve, int j) const {
  const auto& s = spalten_.at(static_cast<std::size_t>(kurve)).at(static_cast<std::size_t>(j));
  return s ? std::optional<int>(s->Zeile) : std::nullopt;
}

int Kurvenbelegung::Ueberdeckt(const Kasten& k, int hoechstens) const {
  const int von = std::max(k.Links - RandLinks, 0), bis = std::min(k.Rechts - RandLinks, PlotBreite);
  int n = 0;
  for (std::size_t i = 0; i < spalten_.size(); ++i)
    for (int j = von; j <= bis;) {
      // A block that the cell spans whole and that the curve keeps off is passed at once.
      const Strecke& b = bloecke_[i][static_cast<std::size_t>(j / kBlock)];
      if (j % kBlock == 0 && j + kBlock - 1 <= bis && !(b.Oben < k.Unten && k.Oben <= b.Unten)) {
        j += kBlock;
        continue;
      }
      const auto& s = spalten_[i][static_cast<std::size_t>(j)];
      if (s && s->Oben < k.Unten && k.Oben <= s->Unten && ++n >= hoechstens) return n;
      ++j;
    }
  return n;
}

void ZeichneWertbeschriftung(Zeichenflaeche& c, const Lage& lage, const werte::Wertdiagramm& d,
                             const std::vector<std::vector<werte::Wertmarke>>& marken) {
  const auto breite = [&c](std::string_view text) { return c.TextWidth(text); };
  Beschriftungsplaetze plaetze;
  const std::vector<Markenplatz> gesetzt = Markenplaetze(lage, d, marken, breite, plaetze);
  SchreibeNamen(c, lage.Kurven, Kurvennamen(lage, d, breite, plaetze));
  for (const Markenplatz& m : gesetzt) {
    const Farbe farbe = lage.Kurven[static_cast<std::size_t>(m.Kurve)].Farbe;
    c.Linie(m.X, m.StrichVon, m.X, m.StrichBis, {farbe});
    // The label stands over the chart without a cell of its own.
    c.TextOut(m.Zelle.Links, m.Zelle.Oben, m.Text, {farbe, std::nullopt});
  }
}

}  // namespace velmora::alle
