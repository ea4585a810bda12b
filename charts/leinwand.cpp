#include "charts/leinwand.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "charts/schrift.h"
#include "charts/utf8.h"

namespace velmora {

namespace {

using Pos = std::int64_t;  // wide enough that a stamp or box edge next to INT_MAX cannot overflow

// Every pixel the canvas writes goes through here: f(row, x0, x1, y) for each row y of
// [l, r) × [t, b) inside `g`, where row[x0..x1) are the pixels to write. Clipping happens once
// per rectangle, never per pixel.
template <class F>
void JedeZeile(Bitmap& bild, const Pixelgrenze& g, Pos l, Pos t, Pos r, Pos b, F&& f) {
  const int x0 = static_cast<int>(std::max<Pos>(l, g.l));
  const int y0 = static_cast<int>(std::max<Pos>(t, g.t));
  const int x1 = static_cast<int>(std::min<Pos>(r, g.r));
  const int y1 = static_cast<int>(std::min<Pos>(b, g.b));
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) f(&bild.Pixel(0, y), x0, x1, y);
}

// Paints [l, r) × [t, b) inside `g` in `farbe`. Whole rows are filled at once, and rows as wide
// as the bitmap as one block: clearing six charts is most of what a year change paints. White,
// the colour of every clearing, is one byte four times over and goes through memset, which the
// sanitizer builds check once per call instead of once per pixel. The areas and shades are
// painted one column at a time, so a rectangle one pixel wide steps down its column directly.
void Malen(Bitmap& bild, const Pixelgrenze& g, Pos l, Pos t, Pos r, Pos b, Farbe farbe) {
  if (l + 1 == r && l >= g.l && l < g.r) {
    const int y0 = static_cast<int>(std::max<Pos>(t, g.t));
    const int y1 = static_cast<int>(std::min<Pos>(b, g.b));
    if (y0 >= y1) return;
    Farbe* p = &bild.Pixel(static_cast<int>(l), y0);
    const std::ptrdiff_t schritt = bild.Breite();
    for (int y = y0; y < y1; ++y, p += schritt) *p = farbe;
  } else if (l <= 0 && r >= bild.Breite() && g.l == 0 && g.r == bild.Breite()) {
    const int y0 = static_cast<int>(std::max<Pos>(t, g.t));
    const int y1 = static_cast<int>(std::min<Pos>(b, g.b));
    if (y0 >= y1) return;
    Farbe* von = &bild.Pixel(0, y0);
    const std::size_t anzahl = static_cast<std::size_t>(y1 - y0) * static_cast<std::size_t>(bild.Breite());
    if (farbe == kWeiss)
      std::memset(von, 0xFF, anzahl * sizeof(Farbe));
    else
      std::fill(von, von + anzahl, farbe);
  } else if (farbe == kWeiss) {
    JedeZeile(bild, g, l, t, r, b, [](Farbe* zeile, int x0, int x1, int) {
      std::memset(zeile + x0, 0xFF, static_cast<std::size_t>(x1 - x0) * sizeof(Farbe));
    });
  } else {
    JedeZeile(bild, g, l, t, r, b, [farbe](Farbe* zeile, int x0, int x1, int) {
      std::fill(zeile + x0, zeile + x1, farbe);
    });
  }
}

// `farbe` laid over `alt` with coverage `deckung` (0..255), component by component.
Farbe Ueberblendet(Farbe alt, Farbe farbe, unsigned deckung) {
  Farbe neu = 0xFF000000u;
  for (int s : {16, 8, 0}) {
    const unsigned a = (alt >> s) & 0xFFu;
    const unsigned f = (farbe >> s) & 0xFFu;
    neu |= ((f * deckung + a * (255 - deckung) + 127) / 255) << s;
  }
  return neu;
}

// Line styles: the first `an` of every `periode` path pixels are drawn with the pen.
struct Muster {
  int an;
  int periode;
};
constexpr Muster kGestrichelt{18, 24};
constexpr Muster kPunkt{3, 6};

// The pattern of a pen: styles apply to width 1 only.
const Muster* MusterVon(const Stift& stift) {
  if (stift.Breite > 1) return nullptr;
  if (stift.Stil == StiftStil::Gestrichelt) return &kGestrichelt;
  if (stift.Stil == StiftStil::Gepunktet) return &kPunkt;
  return nullptr;
}

// Walks the 8-connected outline of the ellipse filling the box [x0, x1] × [y0, y1] (inclusive,
// x0 ≤ x1, y0 ≤ y1): f(xl, xr, y) for each mirrored pair of outline pixels on row y. The outline
// touches all four sides of the box for even and odd sizes alike; the integer error walk
// follows A. Zingl, "A Rasterizing Algorithm for Drawing Curves" (2012).
template <class F>
void EllipsenUmriss(Pos x0, Pos y0, Pos x1, Pos y1, F&& f) {
  Pos a = x1 - x0;
  const Pos b = y1 - y0;
  Pos b1 = b & 1;
  Pos dx = 4 * (1 - a) * b * b;
  Pos dy = 4 * (b1 + 1) * a * a;
  Pos err = dx + dy + b1 * a * a;
  y0 += (b + 1) / 2;
  y1 = y0 - b1;
  a = 8 * a * a;
  b1 = 8 * b * b;
  do {
    f(x0, x1, y0);
    f(x0, x1, y1);
    const Pos e2 = 2 * err;
    if (e2 <= dy) {
      ++y0, --y1;
      err += dy += a;
    }
    if (e2 >= dx || 2 * err > dy) {
      ++x0, --x1;
      err += dx += b1;
    }
  } while (x0 <= x1);
  // Narrow ellipses leave the walk before reaching the top and bottom rows: finish the tips.
  while (y0 - y1 <= b) {
    f(x0 - 1, x1 + 1, y0++);
    f(x0 - 1, x1 + 1, y1--);
  }
}

}  // namespace

void Leinwand::LinieAllgemein(int x, int y) {
  const Pos x0 = stiftX_, y0 = stiftY_;
  stiftX_ = x;
  stiftY_ = y;
  const Pos dx = std::abs(x - x0), dy = -std::abs(y - y0);
  const Pos schritte = std::max(dx, -dy);  // path points, the end point not among them
  const int w = std::max(stift_.Breite, 1) * k_;
  const Muster* muster = MusterVon(stift_);

  // A path wholly beside the bitmap paints nothing; only its length moves the pattern on.
  if (std::max<Pos>(x0, x) + w <= grenze_.l || std::min<Pos>(x0, x) >= grenze_.r ||
      std::max<Pos>(y0, y) + w <= grenze_.t || std::min<Pos>(y0, y) >= grenze_.b) {
    musterWeg_ += schritte;
    return;
  }
  // A solid horizontal or vertical line is one rectangle: the union of its stamps. The charts
  // are mostly made of such lines (areas and shades are drawn column by column).
  if (muster == nullptr && (dx == 0 || dy == 0)) {
    musterWeg_ += schritte;
    if (schritte == 0) return;
    const Pos xl = x0 <= x ? x0 : Pos{x} + 1, xr = x0 <= x ? Pos{x} - 1 : x0;
    const Pos yo = y0 <= y ? y0 : Pos{y} + 1, yu = y0 <= y ? Pos{y} - 1 : y0;
    Malen(bitmap_, grenze_, dx == 0 ? x0 : xl, dy == 0 ? y0 : yo, (dx == 0 ? x0 : xr) + w,
          (dy == 0 ? y0 : yu) + w, stift_.Farbe);
    return;
  }
  const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  Pos px = x0, py = y0, err = dx + dy;
  const auto weiter = [&] {
    const Pos e2 = 2 * err;
    if (e2 >= dy) err += dy, px += sx;
    if (e2 <= dx) err += dx, py += sy;
  };
  // One path point: a single pixel for the common width 1, else the stamp.
  const auto punkt = [&](Pos qx, Pos qy, Farbe farbe, int breite) {
    if (breite != 1) return Malen(bitmap_, grenze_, qx, qy, qx + breite, qy + breite, farbe);
    if (qx < grenze_.l || qy < grenze_.t || qx >= grenze_.r || qy >= grenze_.b) return;
    bitmap_.Pixel(static_cast<int>(qx), static_cast<int>(qy)) = farbe;
  };
  for (Pos k = 0; k < schritte; ++k, weiter()) {
    const bool an = muster == nullptr || musterWeg_ % muster->periode < muster->an;
    ++musterWeg_;
    if (an)
      punkt(px, py, stift_.Farbe, w);
    else if (stift_.Luecken)
      punkt(px, py, *stift_.Luecken, 1);
  }
}

void Leinwand::LinieSkaliert(int x, int y) {
  const Muster* muster = MusterVon(stift_);
  // The pen position is a multiple of k: its chart coordinates come back exactly.
  const Pos x0 = stiftX_ / k_, y0 = stiftY_ / k_;
  const Pos x1 = std::clamp(x, -(1 << 28), 1 << 28), y1 = std::clamp(y, -(1 << 28), 1 << 28);
  const Pos schritte = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  if (muster == nullptr) {
    const std::int64_t weg = musterWeg_;
    LinieAllgemein(Skaliert(x), Skaliert(y));
    musterWeg_ = weg + schritte;
    return;
  }
  stiftX_ = Skaliert(x);
  stiftY_ = Skaliert(y);
  const Pos dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  Pos px = x0, py = y0, err = dx + dy;
  for (Pos i = 0; i < schritte; ++i) {
    const bool an = musterWeg_ % muster->periode < muster->an;
    ++musterWeg_;
    if (an || stift_.Luecken)
      Malen(bitmap_, grenze_, px * k_, py * k_, (px + 1) * k_, (py + 1) * k_, an ? stift_.Farbe : *stift_.Luecken);
    const Pos e2 = 2 * err;
    if (e2 >= dy) err += dy, px += sx;
    if (e2 <= dx) err += dx, py += sy;
  }
}

std::optional<Ausschnitt> Leinwand::Beschneiden(std::optional<Ausschnitt> ausschnitt) {
  const std::optional<Ausschnitt> vorher = ausschnitt_;
  ausschnitt_ = ausschnitt;
  return vorher;
}

Pixelgrenze Leinwand::GrenzeFuer(int breite) const {
  const Pixelgrenze bild{0, 0, bitmap_.Breite(), bitmap_.Hoehe()};
  if (!ausschnitt_) return bild;
  const Ausschnitt& a = *ausschnitt_;
  const int w = std::max(breite, 1);
  return {std::clamp(Skaliert(a.Links), 0, bild.r), std::clamp(Skaliert(a.Oben), 0, bild.b),
          std::clamp(Skaliert(a.Rechts + w), 0, bild.r), std::clamp(Skaliert(a.Unten + w), 0, bild.b)};
}

void Leinwand::Linienzug(std::span<const Zugpunkt> punkte, const velmora::Stift& stift) {
  if (punkte.empty()) return;
  stift_ = stift;
  grenze_ = GrenzeFuer(stift.Breite);
  MoveTo(punkte[0].Pixel.x, punkte[0].Pixel.y);
  // A single line (the grids' lines and ticks, a few hundred a chart) takes LineTo's short way.
  if (punkte.size() == 2) return LineTo(punkte[1].Pixel.x, punkte[1].Pixel.y);
  Folge(punkte.subspan(1));
}

void Leinwand::Folge(std::span<const Zugpunkt> punkte) {
  // In pieces, so that a curve that leaves the bitmap somewhere is checked point by point only
  // in the piece where it does.
  constexpr std::size_t kStueck = 128;
  for (std::size_t i = 0; i < punkte.size(); i += kStueck)
    Stueck(punkte.subspan(i, std::min(kStueck, punkte.size() - i)));
}

void Leinwand::Stueck(std::span<const Zugpunkt> zug) {
  if (Kurvenstift()) {
    // With the pen and every point inside (stamps included), every segment is inside.
    int links = stiftX_, oben = stiftY_, rechts = stiftX_, unten = stiftY_;
    for (const Zugpunkt& z : zug) {
      const Punkt& q = z.Pixel;
      links = std::min(links, q.x), rechts = std::max(rechts, q.x);
      oben = std::min(oben, q.y), unten = std::max(unten, q.y);
    }
    if (links >= grenze_.l && oben >= grenze_.t && rechts <= grenze_.r - stift_.Breite &&
        unten <= grenze_.b - stift_.Breite) {
      // Locals, not members: the pixel stores could otherwise change them for all the compiler
      // knows, and it would load them again after every stamp.
      const int breite = bitmap_.Breite();
      const bool breit = stift_.Breite == 2;
      const Farbe farbe = stift_.Farbe;
      Farbe* const daten = bitmap_.Daten();
      int x = stiftX_, y = stiftY_;
      std::int64_t weg = musterWeg_;
      for (const Zugpunkt& z : zug) {
        const Punkt& q = z.Pixel;
        const int dx = std::abs(q.x - x), dy = std::abs(q.y - y);
        if ((dx | dy) == 1) {
          // A step to a neighbouring pixel: the path is its first point alone.
          Farbe* p = daten + static_cast<std::ptrdiff_t>(y) * breite + x;
          p[0] = farbe;
          if (breit) p[1] = p[breite] = p[breite + 1] = farbe;
        } else {
          Pfad(x, y, q.x, q.y);
        }
        weg += std::max(dx, dy);
        x = q.x;
        y = q.y;
      }
      stiftX_ = x;
      stiftY_ = y;
      musterWeg_ = weg;
      return;
    }
  }
  for (const Zugpunkt& z : zug) LineTo(z.Pixel.x, z.Pixel.y);
}

void Leinwand::FillRect(int l, int t, int r, int b, Farbe farbe) {
  Malen(bitmap_, GrenzeFuer(1), Skaliert(l), Skaliert(t), Skaliert(r), Skaliert(b), farbe);
}

void Leinwand::Ellipse(int l0, int t0, int r0, int b0, const velmora::Stift& rand,
                       std::optional<Farbe> fuellung) {
  if (r0 <= l0 || b0 <= t0) return;
  const int l = Skaliert(l0), t = Skaliert(t0), r = Skaliert(r0), b = Skaliert(b0);
  // The stamps of a wide pen hang right and down from the path, so the path keeps w − 1 pixels
  // clear of the right and bottom edges and the outline stays inside the box. The fill spans
  // the same path, so it never shows outside the outline.
  const int w = std::max(rand.Breite, 1) * k_;
  const Pos r1 = std::max<Pos>(l, Pos{r} - w), b1 = std::max<Pos>(t, Pos{b} - w);
  const Pixelgrenze g = GrenzeFuer(rand.Breite);
  if (fuellung)
    EllipsenUmriss(l, t, r1, b1, [&](Pos xl, Pos xr, Pos y) {
      Malen(bitmap_, g, xl, y, xr + w, y + w, *fuellung);
    });
  EllipsenUmriss(l, t, r1, b1, [&](Pos xl, Pos xr, Pos y) {
    Malen(bitmap_, g, xl, y, xl + w, y + w, rand.Farbe);
    Malen(bitmap_, g, xr, y, xr + w, y + w, rand.Farbe);
  });
}

void Leinwand::Flaeche(const Spaltenflaeche& f) {
  if (k_ != 1) {
    // Scaled charts are drawn for print and export, not while the user waits: each stroke is a
    // rectangle k columns wide.
    const Pixelgrenze grenze = GrenzeFuer(1);
    for (int x = f.Von(); x < f.Bis(); ++x) {
      const Spaltenflaeche::Spalte& s = f.An(x);
      for (int i = 0; i < s.anzahl; ++i)
        Malen(bitmap_, grenze, Pos{x} * k_, Pos{s.oben[static_cast<std::size_t>(i)]} * k_, Pos{x + 1} * k_,
              Pos{s.unten[static_cast<std::size_t>(i)]} * k_, s.farbe);
    }
    return;
  }
  Zeilenweise(f, nullptr);
}

void Leinwand::FlaecheUeber(const Spaltenflaeche& f, const Spaltenflaeche& darunter) {
  if (k_ != 1) return Zeichenflaeche::FlaecheUeber(f, darunter);
  Zeilenweise(f, &darunter);
}

void Leinwand::Zeilenweise(const Spaltenflaeche& f, const Spaltenflaeche* darunter) {
  const Pixelgrenze grenze = GrenzeFuer(1);
  const int x0 = std::max(f.Von(), grenze.l), x1 = std::min(f.Bis(), grenze.r);
  const int hoehe = grenze.b;
  if (x0 >= x1 || hoehe <= grenze.t) return;
  // Painted row by row, because the bitmap is stored row by row. Which columns a row covers
  // changes only where a stroke begins or ends, so the stroke ends are sorted by row (counting
  // sort) and each row is painted as the runs of covered columns, recounted only after a row
  // with an end. The Moon's steep edges make nearly every pixel of a 16-column block an edge
  // pixel, so testing each pixel against its column's strokes cost three times as much.
  // The strokes of `darunter` change only a column's colour where they begin and end, so they
  // are ends of the same sort that leave the runs as they are.
  constexpr int n = Spaltenflaeche::kSpalten;
  constexpr int kWoerter = (n + 63) / 64;
  // The ends sorted by row, `abZeile` counting them; a stroke may end on row `hoehe`, just below
  // the bitmap, and the sort's passes use two slots more.
  std::vector<int> abZeile(static_cast<std::size_t>(hoehe) + 3, 0);
  // A stroke end: the column times two, plus one where the stroke begins; 2n more for one of
  // `darunter`.
  std::array<std::uint16_t, n * Spaltenflaeche::kHoechstens * 4> enden;
  std::array<Farbe, n> farbe{};  // each column's colour in the current row
  int y0 = hoehe, y1 = 0;
  const auto jedesEnde = [&](auto&& g) {
    const auto von = [&](const Spaltenflaeche& a, int versatz) {
      for (int x = x0; x < std::min(x1, a.Bis()); ++x) {
        const Spaltenflaeche::Spalte& s = a.An(x);
        for (int k = 0; k < s.anzahl; ++k) {
          const auto ki = static_cast<std::size_t>(k);
          const int oben = std::max(s.oben[ki], grenze.t), unten = std::min(s.unten[ki], hoehe);
          if (oben >= unten) continue;
          g(oben, versatz + 2 * x + 1);
          g(unten, versatz + 2 * x);
        }
      }
    };
    von(f, 0);
    if (darunter) von(*darunter, 2 * n);
  };
  jedesEnde([&](int zeile, int) { ++abZeile[static_cast<std::size_t>(zeile) + 2]; });
  for (std::size_t i = 2; i < abZeile.size(); ++i) abZeile[i] += abZeile[i - 1];
  jedesEnde([&](int zeile, int ende) {
    enden[static_cast<std::size_t>(abZeile[static_cast<std::size_t>(zeile) + 1]++)] =
        static_cast<std::uint16_t>(ende);
    y0 = std::min(y0, zeile);
    y1 = std::max(y1, zeile);
  });
  for (int x = x0; x < x1; ++x) farbe[static_cast<std::size_t>(x)] = f.An(x).farbe;
  // Now abZeile[y] is where the ends of row y begin in `enden`, abZeile[y + 1] where they stop.

  constexpr int kKurzerLauf = 16;
  std::array<std::uint8_t, n> spannen{};  // spans covering the column in the current row
  std::array<std::uint64_t, kWoerter> innen{};
  struct Lauf {
    int von, bis;
  };
  std::array<Lauf, n / 2 + 1> laeufe;
  int anzahl = 0;
  for (int y = y0; y < y1; ++y) {
    const auto von = static_cast<std::size_t>(abZeile[static_cast<std::size_t>(y)]);
    const auto bis = static_cast<std::size_t>(abZeile[static_cast<std::size_t>(y) + 1]);
    bool neu = false;
    for (std::size_t e = von; e < bis; ++e) {
      if (enden[e] >= 2 * n) {
        // Over a stroke of `darunter`, the AND of both columns' colours.
        const auto x = static_cast<std::size_t>((enden[e] - 2 * n) / 2);
        farbe[x] = (enden[e] & 1) ? f.An(static_cast<int>(x)).farbe & darunter->An(static_cast<int>(x)).farbe
                                  : f.An(static_cast<int>(x)).farbe;
        continue;
      }
      const auto x = static_cast<std::size_t>(enden[e] / 2);
      const int an = (enden[e] & 1) ? ++spannen[x] : --spannen[x];
      const std::uint64_t bit = std::uint64_t{1} << (x % 64);
      innen[x / 64] = an > 0 ? innen[x / 64] | bit : innen[x / 64] & ~bit;
      neu = true;
    }
    if (neu) {
      anzahl = 0;
      for (int w = 0; w < kWoerter; ++w) {
        std::uint64_t wort = innen[static_cast<std::size_t>(w)];
        while (wort != 0) {
          const int a = std::countr_zero(wort);
          const int laenge = std::countr_one(wort >> a);
          const int start = 64 * w + a;
          if (anzahl > 0 && laeufe[static_cast<std::size_t>(anzahl - 1)].bis == start)
            laeufe[static_cast<std::size_t>(anzahl - 1)].bis += laenge;
          else
            laeufe[static_cast<std::size_t>(anzahl++)] = {start, start + laenge};
          wort = a + laenge >= 64 ? 0 : wort & (~std::uint64_t{0} << (a + laenge));
        }
      }
    }
    // Each run takes its columns' colours.
    Farbe* zeile = &bitmap_.Pixel(0, y);
    for (int l = 0; l < anzahl; ++l) {
      const Lauf lauf = laeufe[static_cast<std::size_t>(l)];
      // Most runs are a few pixels of the Moon's slanting shade: a library call costs more
      // than copying them.
      if (lauf.bis - lauf.von <= kKurzerLauf)
        for (int x = lauf.von; x < lauf.bis; ++x) zeile[x] = farbe[static_cast<std::size_t>(x)];
      else
        std::copy(farbe.begin() + lauf.von, farbe.begin() + lauf.bis, zeile + lauf.von);
    }
  }
}

void Leinwand::TextOut(int x0, int y0, std::string_view text, const Schreibweise& weise) {
  const int x = Skaliert(x0), y = Skaliert(y0);
  const Pixelgrenze g = GrenzeFuer(1);
  if (!weise.Grund) return Glyphen(bitmap_, g, x, y, text, weise.Schrift);
  const int breite = glyphen_.TextBreite(text), hoehe = glyphen_.Zeilenhoehe();
  if (breite > 0 && x >= g.l && y >= g.t && x + breite <= g.r && y + hoehe <= g.b) {
    if (const Bitmap* zelle = Zelle(text, breite, hoehe, *weise.Grund, weise.Schrift)) {
      for (int zeile = 0; zeile < hoehe; ++zeile)
        std::memcpy(&bitmap_.Pixel(x, y + zeile), zelle->Daten() + zeile * breite,
                    static_cast<std::size_t>(breite) * sizeof(Farbe));
      return;
    }
  }
  Malen(bitmap_, g, x, y, Pos{x} + breite, Pos{y} + hoehe, *weise.Grund);
  Glyphen(bitmap_, g, x, y, text, weise.Schrift);
}

const Bitmap* Leinwand::Zelle(std::string_view text, int breite, int hoehe, Farbe grund, Farbe schrift) {
  auto stelle = beschriftungen_.find(text);
  if (stelle != beschriftungen_.end() && stelle->second.grund == grund &&
      stelle->second.schrift == schrift)
    return stelle->second.zelle ? &*stelle->second.zelle : nullptr;
  // Labels from the file (the own object's name) could make the cache grow without end.
  constexpr std::size_t kHoechstens = 512;
  if (beschriftungen_.size() >= kHoechstens) beschriftungen_.clear(), stelle = beschriftungen_.end();
  Beschriftung b{grund, schrift, std::nullopt};
  bool passt = true;
  std::string_view rest = text;
  for (int stift = 0; !rest.empty();) {
    const Schrift::Glyphe& g = glyphen_.GlypheVon(NaechstesZeichen(rest));
    if (g.breite > 0 && g.hoehe > 0)
      passt = passt && stift + g.links >= 0 && g.oben >= 0 && stift + g.links + g.breite <= breite &&
              g.oben + g.hoehe <= hoehe;
    stift += g.vorschub;
  }
  if (passt) {
    b.zelle.emplace(breite, hoehe, grund);
    Glyphen(*b.zelle, {0, 0, breite, hoehe}, 0, 0, text, schrift);
  }
  if (stelle != beschriftungen_.end())
    stelle->second = std::move(b);
  else
    stelle = beschriftungen_.emplace(std::string(text), std::move(b)).first;
  return stelle->second.zelle ? &*stelle->second.zelle : nullptr;
}

void Leinwand::Glyphen(Bitmap& ziel, const Pixelgrenze& grenze, int x, int y, std::string_view text,
                       Farbe farbe) const {
  Pos stift = x;
  while (!text.empty()) {
    const Schrift::Glyphe& g = glyphen_.GlypheVon(NaechstesZeichen(text));
    const Pos l = stift + g.links, t = Pos{y} + g.oben;
    stift += g.vorschub;
    // Most of a glyph's box is empty or fully covered; only the anti-aliased edge is blended.
    JedeZeile(ziel, grenze, l, t, l + g.breite, t + g.hoehe, [&](Farbe* zeile, int x0, int x1, int py) {
      const std::uint8_t* deckung = g.deckung.data() + (py - t) * g.breite;
      for (int px = x0; px < x1; ++px) {
        const unsigned d = deckung[px - l];
        if (d == 255)
          zeile[px] = farbe | 0xFF000000u;
        else if (d != 0)
          zeile[px] = Ueberblendet(zeile[px], farbe, d);
      }
    });
  }
}

int Leinwand::TextWidth(std::string_view text) const { return schrift_.TextBreite(text); }

}  // namespace velmora
