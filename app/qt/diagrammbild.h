// Diagrammbild: shows one chart bitmap of the model through a QImage over the bitmap's own pixels,
// so a chart drawn anew is shown by a repaint alone.
#pragma once

#include <QImage>
#include <QWidget>

#include "charts/bitmap.h"

namespace velmora {

class Diagrammbild : public QWidget {
 public:
  Diagrammbild() = default;

  // Shows `bitmap` from now on; the bitmap must outlive this widget and keep its size.
  void Zeigen(const Bitmap& bitmap);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bild_;
};

}  // namespace velmora
