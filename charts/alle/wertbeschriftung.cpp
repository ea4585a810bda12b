#include "charts/alle/wertbeschriftung.h"

#include <cmath>

#include "sky/suche.h"

namespace velmora::alle {

Kurvenbelegung::Kurvenbelegung(const werte::Wertdiagramm& d, const Wertkurven& w)
    : spalten_(w.size() * kSpalten), bloecke_(w.size() * kBloecke), kurven_(static_cast<int>(w.size())) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    Strecke* spalten = spalten_.data() + static_cast<std::ptrdiff_t>(i) * kSpalten;
    Strecke* bloecke = bloecke_.data() + static_cast<std::ptrdiff_t>(i) * kBloecke;
    const werte::Spaltenwert* vorher = nullptr;  // on the column before
    for (int j = 0; j < kSpalten; ++j) {
      const auto& p = w[i][static_cast<std::size_t>(j)];
      if (!p) {
        vorher = nullptr;
        continue;
      }
      const int zeile = ZeileVonHoehe(Runde(p->Hoehe));
      // The line from the column before, unless an angle wraps round between them; 2 pixels wide
      // (a point is stamped over its row and the one below).
      const bool verbunden = vorher && !(d.Winkel && std::fabs(p->Wert - vorher->Wert) > 180);
      const int zeileVorher = verbunden ? ZeileVonHoehe(Runde(vorher->Hoehe)) : zeile;
      const int oben = std::min(zeile, zeileVorher);
      const int unten = std::max(zeile, zeileVorher) + 1;
      spalten[j] = Strecke{oben, unten, zeile};
      Strecke& b = bloecke[j / kBlock];
      b.Oben = std::min(b.Oben, oben);
      b.Unten = std::max(b.Unten, unten);
      vorher = &*p;
    }
  }
}

Kurvenbelegung::Kurvenbelegung(const Lage& lage, const werte::Wertdiagramm& d)
    : Kurvenbelegung(d, WertkurvenVon(lage, d)) {}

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
                             const Wertkurven& w, const std::vector<std::vector<werte::Wertmarke>>& marken) {
  const auto breite = [&c](std::string_view text) { return c.TextWidth(text); };
  Beschriftungsplaetze plaetze;
  const std::vector<Markenplatz> gesetzt = Markenplaetze(lage, d, marken, breite, plaetze);
  SchreibeNamen(c, lage.Kurven, Kurvennamen(lage, d, Kurvenbelegung(d, w), breite, plaetze));
  for (const Markenplatz& m : gesetzt) {
    const Farbe farbe = lage.Kurven[static_cast<std::size_t>(m.Kurve)].Farbe;
    c.Linie(m.X, m.StrichVon, m.X, m.StrichBis, {farbe});
    // The label stands over the chart without a cell of its own.
    c.TextOut(m.Zelle.Links, m.Zelle.Oben, m.Text, {farbe, std::nullopt});
  }
}

}  // namespace velmora::alle
