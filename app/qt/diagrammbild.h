// Diagrammbild: shows one chart bitmap of the model through a QImage over the bitmap's own pixels,
// so a chart drawn anew is shown by a repaint alone. It follows the mouse without a button
// pressed and reports each position over it, and when the mouse has left, for the read-out.
#pragma once

#include <QImage>
#include <QWidget>

#include "charts/bitmap.h"

namespace velmora {

class Diagrammbild : public QWidget {
  Q_OBJECT

 public:
  Diagrammbild();

  // Shows `bitmap` from now on; the bitmap must outlive this widget and keep its size.
  void Zeigen(const Bitmap& bitmap);

 signals:
  // The mouse stands at pixel (x, y) of the bitmap (the widget shows it from its top-left corner).
  void Bewegt(int x, int y);
  void Verlassen();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage bild_;
};

}  // namespace velmora
