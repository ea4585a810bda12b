#include "charts/alle/wertbeschriftung.h"

#include <cmath>

#include "sky/suche.h"

namespace velmora::alle {

Kurvenbelegung::Kurvenbelegung(const Lage& lage, const werte::Wertdiagramm& d)
    : spalten_(lage.Kurven.size() * kSpalten),
      bloecke_(lage.Kurven.size() * kBloecke),
      kurven_(static_cast<int>(lage.Kurven.size())) {
  const Ansicht a = JahresAnsicht(lage.Zeitraum);
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage.Merkmale);
  const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
  for (int i = 0; i < kurven_; ++i) {
    const Kurve& k = lage.Kurven[static_cast<std::size_t>(i)];
    if (!HatKurve(d, k)) continue;
    Strecke* spalten = spalten_.data() + static_cast<std::ptrdiff_t>(i) * kSpalten;
    Strecke* bloecke = bloecke_.data() + static_cast<std::ptrdiff_t>(i) * kBloecke;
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
      const int unten = (verbunden ? std::max(zeile, zeileVorher) : zeile) + 1;
      const int j = x - RandLinks;
      spalten[j] = Strecke{oben, unten, zeile};
      Strecke& b = bloecke[j / kBlock];
      b.Oben = std::min(b.Oben, oben);
      b.Unten = std::max(b.Unten, unten);
      davor = true;
      vorher = *v;
      zeileVorher = zeile;
    });
  }
}

std::optional<int> Kurvenbelegung::Zeile(int kurve, int j) const {
  if (kurve < 0 || kurve >= kurven_ || j < 0 || j >= kSpalten) return std::nullopt;
  const Strecke& s = spalten_[static_cast<std::size_t>(kurve * kSpalten + j)];
  return s.Oben <= s.Unten ? std::optional<int>(s.Zeile) : std::nullopt;
}

int Kurvenbelegung::Ueberdeckt(const Kasten& k, int hoechstens) const {
  const int von = std::max(k.Links - RandLinks, 0), bis = std::min(k.Rechts - RandLinks, PlotBreite);
  int n = 0;
  for (int i = 0; i < kurven_; ++i) {
    const Strecke* spalten = spalten_.data() + static_cast<std::ptrdiff_t>(i) * kSpalten;
    const Strecke* bloecke = bloecke_.data() + static_cast<std::ptrdiff_t>(i) * kBloecke;
    for (int j = von; j <= bis;) {
      // A block that the cell spans whole and that the curve keeps off is passed at once.
      const Strecke& b = bloecke[j / kBlock];
      if (j % kBlock == 0 && j + kBlock - 1 <= bis && !(b.Oben < k.Unten && k.Oben <= b.Unten)) {
        j += kBlock;
        continue;
      }
      const Strecke& s = spalten[j];
      if (s.Oben < k.Unten && k.Oben <= s.Unten && ++n >= hoechstens) return n;
      ++j;
    }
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
