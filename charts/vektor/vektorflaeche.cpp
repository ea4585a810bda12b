#include "charts/vektor/vektorflaeche.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "charts/schrift.h"

namespace velmora {

namespace {

void QuelleSetzen(cairo_t* cr, Farbe f) {
  cairo_set_source_rgb(cr, ((f >> 16) & 0xFF) / 255.0, ((f >> 8) & 0xFF) / 255.0, (f & 0xFF) / 255.0);
}

// Where a chart coordinate ends up: absurd ones from a bad file are held far outside, where
// cairo's fixed-point numbers still hold them.
double Begrenzt(double v) { return std::clamp(v, -1e5, 1e5); }

}  // namespace

Vektorflaeche::Vektorflaeche(cairo_t* cr, const Schrift& masse) : cr_(cr), schrift_(masse) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, Schrift::kPixel);
  // Unhinted metrics: a label scales with the chart, whatever the target's resolution.
  cairo_font_options_t* optionen = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(optionen, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(optionen, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr_, optionen);
  cairo_font_options_destroy(optionen);
  // Round joins, so that a curve of many short segments reads as one smooth line; its ends are
  // square with the last point, as the raster line stops before it.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);

}

Vektorflaeche::~Vektorflaeche() { Ziehen(); }

std::optional<Ausschnitt> Vektorflaeche::Beschneiden(std::optional<Ausschnitt> ausschnitt) {
  // What was gathered under the rectangle before is stroked under it.
  if (!(ausschnitt == ausschnitt_)) Ziehen();
  const std::optional<Ausschnitt> vorher = ausschnitt_;
  ausschnitt_ = ausschnitt;
  return vorher;
}

void Vektorflaeche::Schneiden(int breite) {
  if (!ausschnitt_) return;
  // The pixels a raster stamp of this width covers at the rectangle's points: a line's middle
  // runs w/2 right and below its points.
  const double w = std::max(breite, 1);
  const Ausschnitt& a = *ausschnitt_;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, a.Links, a.Oben, a.Rechts + w - a.Links, a.Unten + w - a.Oben);
  cairo_clip(cr_);
}

void Vektorflaeche::Freigeben() {
  if (ausschnitt_) cairo_restore(cr_);
}

void Vektorflaeche::Strich(const Stift& stift) {
  const double breite = std::max(stift.Breite, 1);
  cairo_set_line_width(cr_, breite);
  // Patterns apply to width 1 only, as on the raster chart.
  const bool muster = stift.Breite <= 1 && stift.Stil != StiftStil::Voll;
  if (muster) {
    if (stift.Luecken) {
      QuelleSetzen(cr_, *stift.Luecken);
      cairo_stroke_preserve(cr_);
    }
    const double gestrichelt[] = {18, 6}, gepunktet[] = {3, 3};
    cairo_set_dash(cr_, stift.Stil == StiftStil::Gestrichelt ? gestrichelt : gepunktet, 2, stift.Musterbeginn);
  }
  QuelleSetzen(cr_, stift.Farbe);
  cairo_stroke(cr_);
  if (muster) cairo_set_dash(cr_, nullptr, 0, 0);
}

namespace {

// How far a point may lie off the straight line through its neighbours and still be left out of
// a polyline, in chart units: a fifth of a pixel at four times the chart's size.
constexpr double kToleranz = 0.05;
// Points left out one after another at most: bounds the work on a straight line.
constexpr std::size_t kHoechstensAusgelassen = 48;

PunktGenau Ort(const Zugpunkt& p) { return {Begrenzt(p.Genau.x), Begrenzt(p.Genau.y)}; }

// Whether the points strictly between a and b of `punkte` all lie within kToleranz of the line
// from a to b.
bool Gerade(std::span<const Zugpunkt> punkte, std::size_t a, std::size_t b) {
  const PunktGenau p = Ort(punkte[a]), q = Ort(punkte[b]);
  const double dx = q.x - p.x, dy = q.y - p.y, laenge = std::hypot(dx, dy);
  for (std::size_t k = a + 1; k < b; ++k) {
    const PunktGenau r = Ort(punkte[k]);
    const double abstand = laenge > 0 ? std::fabs(dx * (r.y - p.y) - dy * (r.x - p.x)) / laenge
                                      : std::hypot(r.x - p.x, r.y - p.y);
    if (abstand > kToleranz) return false;
  }
  return true;
}

}  // namespace

void Vektorflaeche::Linienzug(std::span<const Zugpunkt> punkte, const Stift& stift) {
  if (punkte.size() < 2) return;
  if (offen_ && !(stift == *offen_)) Ziehen();
  if (!offen_) Schneiden(stift.Breite);
  // A pixel of the raster chart lies right and below its coordinates: the line runs through the
  // middle of the pixels a pen of its width covers there.
  const double v = std::max(stift.Breite, 1) * 0.5;
  const auto hin = [&](std::size_t i) {
    const PunktGenau p = Ort(punkte[i]);
    cairo_line_to(cr_, p.x + v, p.y + v);
  };
  const PunktGenau anfang = Ort(punkte[0]);
  cairo_move_to(cr_, anfang.x + v, anfang.y + v);
  // A curve of a point per column is mostly straight at the scale of a device pixel: the points
  // that lie on the line between their neighbours are left out, which makes the stroke many
  // times cheaper for cairo to fill and the files smaller, and changes no visible pixel.
  std::size_t a = 0;
  for (std::size_t b = 2; b < punkte.size(); ++b)
    if (b - a > kHoechstensAusgelassen || !Gerade(punkte, a, b)) {
      hin(b - 1);
      a = b - 1;
    }
  hin(punkte.size() - 1);
  offen_ = stift;
}

void Vektorflaeche::Ziehen() {
  if (!offen_) return;
  Strich(*offen_);
  offen_.reset();
  Freigeben();
}

void Vektorflaeche::FillRect(int l, int t, int r, int b, Farbe farbe) {
  Ziehen();
  if (r <= l || b <= t) return;
  Schneiden(1);
  cairo_rectangle(cr_, Begrenzt(l), Begrenzt(t), Begrenzt(r) - Begrenzt(l), Begrenzt(b) - Begrenzt(t));
  QuelleSetzen(cr_, farbe);
  cairo_fill(cr_);
  Freigeben();
}

void Vektorflaeche::Ellipse(int l, int t, int r, int b, const Stift& rand, std::optional<Farbe> fuellung) {
  Ziehen();
  if (r <= l || b <= t) return;
  // The raster outline lies inside the box, its stamps w wide: the stroke's middle is w/2 in.
  const double w = std::max(rand.Breite, 1);
  const double rx = std::max((r - l - w) / 2, 0.01), ry = std::max((b - t - w) / 2, 0.01);
  Schneiden(rand.Breite);
  cairo_save(cr_);
  cairo_translate(cr_, (l + r) / 2.0, (t + b) / 2.0);
  cairo_scale(cr_, rx, ry);
  cairo_new_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  if (fuellung) {
    QuelleSetzen(cr_, *fuellung);
    cairo_fill_preserve(cr_);
  }
  Strich(rand);
  Freigeben();
}

namespace {

// An area's strokes of one column where they truly lie: [oben, unten) in chart units.
struct Saeule {
  int anzahl = 0;
  std::array<double, Spaltenflaeche::kHoechstens> oben{};
  std::array<double, Spaltenflaeche::kHoechstens> unten{};
  Farbe farbe = 0;
};

using Saeulen = std::vector<Saeule>;  // indexed by column

Saeulen SaeulenVon(const Spaltenflaeche& f) {
  Saeulen saeulen(Spaltenflaeche::kSpalten);
  for (int x = f.Von(); x < f.Bis(); ++x) {
    const Spaltenflaeche::Spalte& s = f.An(x);
    Saeule& z = saeulen[static_cast<std::size_t>(x)];
    z.anzahl = s.anzahl;
    z.farbe = s.farbe;
    for (std::size_t i = 0; i < static_cast<std::size_t>(s.anzahl); ++i) {
      z.oben[i] = Begrenzt(s.obenGenau[i]);
      z.unten[i] = Begrenzt(s.untenGenau[i]);
    }
  }
  return saeulen;
}

// Whether stroke i of column x goes on in the next column: it has such a stroke, overlapping.
bool GehtWeiter(const Saeulen& s, std::size_t x, std::size_t i) {
  if (x + 1 >= s.size()) return false;
  const Saeule& a = s[x];
  const Saeule& n = s[x + 1];
  return static_cast<std::size_t>(n.anzahl) > i && std::max(a.oben[i], n.oben[i]) < std::min(a.unten[i], n.unten[i]);
}

// Adds to the path the outline of the strokes i of columns x0 to x1, one stroke going on in the
// next: joined from the middle of each column to the middle of the next by straight edges, so
// that the area's edges run as the curves bounding it do, not in steps of a column. Where the
// strokes start or end the outline is a half column wide on that side; where they go on in
// another colour it reaches the middle of that column, and with `ueberlappen` half a column
// further, under the next stroke, which is painted later.
void Umriss(cairo_t* cr, const Saeulen& s, std::size_t x0, std::size_t x1, std::size_t i, bool ueberlappen) {
  const auto mitte = [](std::size_t x) { return static_cast<double>(x) + 0.5; };
  const double links = x0 > 0 && GehtWeiter(s, x0 - 1, i) ? mitte(x0) : mitte(x0) - 0.5;
  cairo_move_to(cr, links, s[x0].oben[i]);
  for (std::size_t x = x0; x <= x1; ++x) cairo_line_to(cr, mitte(x), s[x].oben[i]);
  if (GehtWeiter(s, x1, i)) {
    const double o = s[x1 + 1].oben[i], u = s[x1 + 1].unten[i], rechts = mitte(x1 + 1);
    cairo_line_to(cr, rechts, o);
    if (ueberlappen) cairo_line_to(cr, rechts + 0.5, o), cairo_line_to(cr, rechts + 0.5, u);
    cairo_line_to(cr, rechts, u);
  } else {
    cairo_line_to(cr, mitte(x1) + 0.5, s[x1].oben[i]);
    cairo_line_to(cr, mitte(x1) + 0.5, s[x1].unten[i]);
  }
  for (std::size_t x = x1 + 1; x-- > x0;) cairo_line_to(cr, mitte(x), s[x].unten[i]);
  cairo_line_to(cr, links, s[x0].unten[i]);
  cairo_close_path(cr);
}

// Fills the strokes: each run of strokes of one colour going on from column to column is one
// outline, and the outlines of one colour are filled at once, so that no seam shows between
// neighbouring columns.
void Malen(cairo_t* cr, const Saeulen& s) {
  std::vector<std::array<bool, Spaltenflaeche::kHoechstens>> gemalt(s.size());
  Farbe offen = 0;
  bool pfad = false;
  for (std::size_t x = 0; x < s.size(); ++x)
    for (std::size_t i = 0; i < static_cast<std::size_t>(s[x].anzahl); ++i) {
      if (gemalt[x][i]) continue;
      const Farbe farbe = s[x].farbe;
      std::size_t ende = x;
      while (GehtWeiter(s, ende, i) && s[ende + 1].farbe == farbe) gemalt[++ende][i] = true;
      if (pfad && farbe != offen) {
        QuelleSetzen(cr, offen);
        cairo_fill(cr);
      }
      offen = farbe;
      pfad = true;
      Umriss(cr, s, x, ende, i, GehtWeiter(s, ende, i));
    }
  if (!pfad) return;
  QuelleSetzen(cr, offen);
  cairo_fill(cr);
}

}  // namespace

void Vektorflaeche::Flaeche(const Spaltenflaeche& f) {
  Ziehen();
  Schneiden(1);
  Malen(cr_, SaeulenVon(f));
  Freigeben();
}

void Vektorflaeche::TextOut(int x, int y, std::string_view text, const Schreibweise& weise) {
  Ziehen();
  Schneiden(1);
  Beschriften(x, y, text, weise);
  Freigeben();
}

void Vektorflaeche::Beschriften(int x, int y, std::string_view text, const Schreibweise& weise) {
  const int breite = schrift_.TextBreite(text);
  if (weise.Grund && breite > 0) {
    cairo_rectangle(cr_, x, y, breite, schrift_.Zeilenhoehe());
    QuelleSetzen(cr_, *weise.Grund);
    cairo_fill(cr_);
  }
  const std::string s(text);
  cairo_text_extents_t masse;
  cairo_text_extents(cr_, s.c_str(), &masse);
  if (masse.x_advance <= 0) return;
  // The outline font runs a little wider or narrower than the hinted one that placed the label:
  // it is fitted to the advance width the layout reckoned with.
  cairo_save(cr_);
  cairo_translate(cr_, x, y + schrift_.Grundlinie());
  cairo_scale(cr_, breite / masse.x_advance, 1);
  cairo_move_to(cr_, 0, 0);
  QuelleSetzen(cr_, weise.Schrift);
  cairo_show_text(cr_, s.c_str());
  cairo_restore(cr_);
}

int Vektorflaeche::TextWidth(std::string_view text) const { return schrift_.TextBreite(text); }

}  // namespace velmora
