#include "charts/vektor/vektorflaeche.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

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
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Vektorflaeche::~Vektorflaeche() = default;

double Vektorflaeche::Versatz() const { return std::max(Stift.Breite, 1) * 0.5; }

void Vektorflaeche::Strich() {
  const double breite = std::max(Stift.Breite, 1);
  cairo_set_line_width(cr_, breite);
  cairo_set_operator(cr_, Stift.Modus == StiftModus::Maske ? CAIRO_OPERATOR_MULTIPLY : CAIRO_OPERATOR_OVER);
  // Patterns apply to width 1 only, as on the raster chart.
  const bool muster = Stift.Breite <= 1 && Stift.Stil != StiftStil::Voll;
  if (muster) {
    if (Pinsel.Stil == PinselStil::Voll) {
      QuelleSetzen(cr_, Pinsel.Farbe);
      cairo_stroke_preserve(cr_);
    }
    const double gestrichelt[] = {18, 6}, gepunktet[] = {3, 3};
    cairo_set_dash(cr_, Stift.Stil == StiftStil::Gestrichelt ? gestrichelt : gepunktet, 2, musterWeg_);
  }
  QuelleSetzen(cr_, Stift.Farbe);
  cairo_stroke(cr_);
  if (muster) cairo_set_dash(cr_, nullptr, 0, 0);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

void Vektorflaeche::MoveTo(int x, int y) {
  stift_ = {static_cast<double>(x), static_cast<double>(y)};
  musterWeg_ = 0;
}

void Vektorflaeche::LineTo(int x, int y) {
  const PunktGenau ziel{Begrenzt(x), Begrenzt(y)};
  const double v = Versatz();
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr_, stift_.x + v, stift_.y + v);
  cairo_line_to(cr_, ziel.x + v, ziel.y + v);
  Strich();
  // The pattern is counted in path points, as the raster line steps: the longer of the two axes.
  musterWeg_ += std::max(std::fabs(ziel.x - stift_.x), std::fabs(ziel.y - stift_.y));
  stift_ = ziel;
}

void Vektorflaeche::Kurve(std::span<const Punkt>, std::span<const PunktGenau> genau) {
  if (genau.empty()) return;
  const double v = Versatz();
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr_, Begrenzt(stift_.x) + v, Begrenzt(stift_.y) + v);
  for (const PunktGenau& p : genau) cairo_line_to(cr_, Begrenzt(p.x) + v, Begrenzt(p.y) + v);
  Strich();
  stift_ = genau.back();
}

void Vektorflaeche::KurveAnsetzen(Punkt, PunktGenau genau) {
  stift_ = genau;
  musterWeg_ = 0;
}

void Vektorflaeche::FillRect(int l, int t, int r, int b) {
  if (Pinsel.Stil != PinselStil::Voll || r <= l || b <= t) return;
  cairo_rectangle(cr_, Begrenzt(l), Begrenzt(t), Begrenzt(r) - Begrenzt(l), Begrenzt(b) - Begrenzt(t));
  QuelleSetzen(cr_, Pinsel.Farbe);
  cairo_fill(cr_);
}

void Vektorflaeche::Ellipse(int l, int t, int r, int b) {
  if (r <= l || b <= t) return;
  // The raster outline lies inside the box, its stamps w wide: the stroke's middle is w/2 in.
  const double w = std::max(Stift.Breite, 1);
  const double rx = std::max((r - l - w) / 2, 0.01), ry = std::max((b - t - w) / 2, 0.01);
  cairo_save(cr_);
  cairo_translate(cr_, (l + r) / 2.0, (t + b) / 2.0);
  cairo_scale(cr_, rx, ry);
  cairo_new_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr_);
  if (Pinsel.Stil == PinselStil::Voll) {
    QuelleSetzen(cr_, Pinsel.Farbe);
    cairo_fill_preserve(cr_);
  }
  const double weg = musterWeg_;
  musterWeg_ = 0;
  Strich();
  musterWeg_ = weg;
}

namespace {

// Whether stroke i of column x goes on in the next column: it has such a stroke, overlapping.
bool GehtWeiter(const Spaltenflaeche& f, int x, int i) {
  if (x + 1 >= f.Bis()) return false;
  const Spaltenflaeche::Spalte& s = f.An(x);
  const Spaltenflaeche::Spalte& n = f.An(x + 1);
  const auto k = static_cast<std::size_t>(i);
  return n.anzahl > i && std::max(s.obenGenau[k], n.obenGenau[k]) < std::min(s.untenGenau[k], n.untenGenau[k]);
}

// Adds the outline of stroke i of column x to the path. A stroke the next column goes on with is
// joined to it by a straight edge from the middle of its column to the middle of the next, so
// the area's edges run as the curves bounding it do, not in steps of a column; where it starts
// or ends it is a half column wide on that side. With `ueberlappen` the joint reaches half a
// column further, under the next stroke, which is painted later.
void Umriss(cairo_t* cr, const Spaltenflaeche& f, int x, int i, bool ueberlappen) {
  const auto k = static_cast<std::size_t>(i);
  const Spaltenflaeche::Spalte& s = f.An(x);
  const double o = Begrenzt(s.obenGenau[k]), u = Begrenzt(s.untenGenau[k]);
  const bool vorher = x > f.Von() && GehtWeiter(f, x - 1, i);
  const double links = vorher ? x + 0.5 : x;
  cairo_move_to(cr, links, o);
  if (GehtWeiter(f, x, i)) {
    const Spaltenflaeche::Spalte& n = f.An(x + 1);
    const double o2 = Begrenzt(n.obenGenau[k]), u2 = Begrenzt(n.untenGenau[k]);
    cairo_line_to(cr, x + 0.5, o);
    cairo_line_to(cr, x + 1.5, o2);
    if (ueberlappen) cairo_line_to(cr, x + 2, o2), cairo_line_to(cr, x + 2, u2);
    cairo_line_to(cr, x + 1.5, u2);
    cairo_line_to(cr, x + 0.5, u);
  } else {
    cairo_line_to(cr, x + 1, o);
    cairo_line_to(cr, x + 1, u);
  }
  cairo_line_to(cr, links, u);
  cairo_close_path(cr);
}

}  // namespace

void Vektorflaeche::Flaeche(const Spaltenflaeche& f) {
  const bool maske = Stift.Modus == StiftModus::Maske;
  // One path per run of one colour, filled at once, so that no seam shows between neighbouring
  // columns; where the colour changes, each stroke reaches under the next (Umriss).
  const auto malen = [&](auto farbeVon) {
    Farbe offen = 0;
    bool pfad = false;
    for (int x = f.Von(); x < f.Bis(); ++x) {
      const Spaltenflaeche::Spalte& s = f.An(x);
      if (s.anzahl == 0) continue;
      const Farbe farbe = farbeVon(x);
      if (pfad && farbe != offen) {
        QuelleSetzen(cr_, offen);
        cairo_fill(cr_);
      }
      offen = farbe;
      pfad = true;
      const bool ueberlappen = x + 1 < f.Bis() && f.An(x + 1).anzahl > 0 && farbeVon(x + 1) != farbe;
      for (int i = 0; i < s.anzahl; ++i) Umriss(cr_, f, x, i, ueberlappen);
    }
    if (!pfad) return;
    QuelleSetzen(cr_, offen);
    cairo_fill(cr_);
  };
  malen([&](int x) { return f.An(x).farbe; });
  if (!maske) {
    unterlage_ = std::make_unique<Spaltenflaeche>(f);
    return;
  }
  // Mask mode, old AND pen: on white paper the pen's own colour (painted above), over the last
  // area drawn in copy mode the AND of both, painted once more inside that area's outline.
  if (!unterlage_) return;
  cairo_save(cr_);
  for (int x = unterlage_->Von(); x < unterlage_->Bis(); ++x)
    for (int i = 0; i < unterlage_->An(x).anzahl; ++i) Umriss(cr_, *unterlage_, x, i, false);
  cairo_clip(cr_);
  malen([&](int x) {
    const Spaltenflaeche::Spalte& u = unterlage_->An(x);
    return u.anzahl > 0 ? f.An(x).farbe & u.farbe : f.An(x).farbe;
  });
  cairo_restore(cr_);
}

void Vektorflaeche::TextOut(int x, int y, std::string_view text) {
  const int breite = schrift_.TextBreite(text);
  if (Pinsel.Stil == PinselStil::Voll && breite > 0) {
    cairo_rectangle(cr_, x, y, breite, schrift_.Zeilenhoehe());
    QuelleSetzen(cr_, Pinsel.Farbe);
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
  QuelleSetzen(cr_, Schriftfarbe);
  cairo_show_text(cr_, s.c_str());
  cairo_restore(cr_);
}

int Vektorflaeche::TextWidth(std::string_view text) const { return schrift_.TextBreite(text); }

}  // namespace velmora
