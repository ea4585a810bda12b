// Diagrammbild: shows one chart of the model at the largest size the widget holds without
// changing its proportions, in the middle of the widget, drawn for its device pixels (also
// at a fractional device pixel ratio). At exactly 832 × 507 device pixels it shows the model's
// raster bitmap through a QImage over the bitmap's own pixels, asked for at each repaint (a chart
// drawn only once it is looked at is drawn then), so a chart drawn anew is shown by a repaint
// alone; at every other size the vector back end draws it (once per size and drawing).
// It follows the mouse without a button pressed and reports each position over the chart in
// chart units, and when the mouse has left, for the read-out.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "charts/bitmap.h"

namespace velmora {

class Diagrammbild : public QWidget {
  Q_OBJECT

 public:
  // Draws the chart at `breite` × `hoehe` device pixels with the vector back end.
  using Vektorzeichner = std::function<Bitmap(int breite, int hoehe)>;
  // The chart's raster bitmap at the design size; each one it returns keeps that size.
  using Rasterquelle = std::function<const Bitmap&()>;

  Diagrammbild();

  // Shows what `raster` returns from now on, and at other sizes what `zeichner` draws.
  void Zeigen(Rasterquelle raster, Vektorzeichner zeichner);
  // The chart was drawn anew: shown at the next repaint.
  void Erneuern();

  // The chart's size in device pixels and the device pixels of a chart unit, as shown now.
  QSize Bildgroesse() const;
  double Massstab() const;
  // Where the chart's top-left corner stands, in device pixels from the widget's: the room left
  // over split evenly on both sides, in whole device pixels (none at the design size).
  QPoint Ecke() const;

 signals:
  // The mouse stands at (x, y) in chart units (pixels of the 832 × 507 chart).
  void Bewegt(int x, int y);
  void Verlassen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Rasterquelle raster_;
  Vektorzeichner zeichner_;
  std::optional<Bitmap> vektor_;  // the vector drawing at the size shown, until it changes
};

}  // namespace velmora
