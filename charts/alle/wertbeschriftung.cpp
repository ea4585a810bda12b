#include "charts/alle/wertbeschriftung.h"

#include <algorithm>
#include <cmath>

#include "sky/suche.h"

namespace velmora::alle {

namespace {

// Rows as Kurvenbelegung holds them, in 16 bits so that a pass tests many columns at once: a
// cell's rows far off the chart meet nothing there either way, and "no rows" stays met by none.
constexpr int kGrenze = std::numeric_limits<std::int16_t>::max() - 1;
std::int16_t Bahnzeile(int zeile) { return static_cast<std::int16_t>(std::clamp(zeile, -kGrenze, kGrenze)); }

}  // namespace

Kurvenbelegung::Kurvenbelegung(const werte::Wertdiagramm& d, const Wertkurven& w)
    : kurven_(static_cast<int>(w.size())),
      oben_(w.size() * kSpalten, std::numeric_limits<std::int16_t>::max()),
      unten_(w.size() * kSpalten, std::numeric_limits<std::int16_t>::min()),
      zeilen_(w.size() * kSpalten, kKeineZeile) {
  for (std::size_t i = 0; i < w.size(); ++i) {
    std::int16_t* oben = oben_.data() + i * kSpalten;
    std::int16_t* unten = unten_.data() + i * kSpalten;
    int* zeilen = zeilen_.data() + i * kSpalten;
    const werte::Spaltenwert* vorher = nullptr;  // on the column before
    int zeileVorher = 0;
    for (std::size_t j = 0; j < kSpalten; ++j) {
      const auto& p = w[i][j];
      if (!p) {
        vorher = nullptr;
        continue;
      }
      // (Held heights give rows far inside the bounds; held once more, the row and the one
      // below it fit.)
      const int zeile = std::clamp(ZeileVonHoehe(Runde(p->Hoehe)), -kGrenze, kGrenze - 1);
      // The line from the column before, unless an angle wraps round between them; 2 pixels wide
      // (a point is stamped over its row and the one below).
      const bool verbunden = vorher && !(d.Winkel && std::fabs(p->Wert - vorher->Wert) > 180);
      const int nachbar = verbunden ? zeileVorher : zeile;
      oben[j] = static_cast<std::int16_t>(std::min(zeile, nachbar));
      unten[j] = static_cast<std::int16_t>(std::max(zeile, nachbar) + 1);
      zeilen[j] = zeile;
      vorher = &*p;
      zeileVorher = zeile;
    }
  }
}

Kurvenbelegung::Kurvenbelegung(const Lage& lage, const werte::Wertdiagramm& d)
    : Kurvenbelegung(d, WertkurvenVon(lage, d)) {}

std::optional<int> Kurvenbelegung::Zeile(int kurve, int j) const {
  if (kurve < 0 || kurve >= kurven_ || j < 0 || j >= kSpalten) return std::nullopt;
  const int z = zeilen_[static_cast<std::size_t>(kurve * kSpalten + j)];
  return z == kKeineZeile ? std::nullopt : std::optional<int>(z);
}

int Kurvenbelegung::Ueberdeckt(const Kasten& k, int hoechstens, int zuerst) const {
  const int von = std::max(k.Links - RandLinks, 0), bis = std::min(k.Rechts - RandLinks, PlotBreite);
  const std::int16_t zellOben = Bahnzeile(k.Oben), zellUnten = Bahnzeile(k.Unten);
  if (zuerst < 0 || zuerst >= kurven_) zuerst = 0;
  int n = 0;
  for (int r = 0; r < kurven_; ++r) {
    const int i = r == 0 ? zuerst : r <= zuerst ? r - 1 : r;  // `zuerst`, then the others in order
    const std::int16_t* oben = oben_.data() + static_cast<std::ptrdiff_t>(i) * kSpalten;
    const std::int16_t* unten = unten_.data() + static_cast<std::ptrdiff_t>(i) * kSpalten;
    // Without a stop inside, so that the columns are counted several at a time.
    for (int j = von; j <= bis; ++j) n += (oben[j] < zellUnten) & (zellOben <= unten[j]);
    if (n >= hoechstens) return hoechstens;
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
