// Diagrammbild: shows one chart bitmap of the model. Its QImage wraps the bitmap's own pixels
// (0xFFRRGGBB is QImage::Format_RGB32), so a chart the model has drawn anew is shown by a
// repaint alone, without copying it.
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
