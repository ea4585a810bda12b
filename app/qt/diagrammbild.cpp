#include "app/qt/diagrammbild.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

Diagrammbild::Diagrammbild() {
  // Move events without a pressed button reach only a widget that tracks the mouse.
  setMouseTracking(true);
}

void Diagrammbild::Zeigen(const Bitmap& bitmap) {
  // The bitmap's 0xFFRRGGBB pixels are QImage::Format_RGB32 as they are. The const-data
  // constructor keeps the QImage read-only: it never detaches into a copy.
  bild_ = QImage(reinterpret_cast<const uchar*>(bitmap.Daten()), bitmap.Breite(), bitmap.Hoehe(),
                 static_cast<qsizetype>(bitmap.Breite()) * static_cast<qsizetype>(sizeof(Farbe)),
                 QImage::Format_RGB32);
  update();
}

void Diagrammbild::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.drawImage(0, 0, bild_);
}

void Diagrammbild::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit Bewegt(p.x(), p.y());
  QWidget::mouseMoveEvent(event);
}

void Diagrammbild::leaveEvent(QEvent* event) {
  emit Verlassen();
  QWidget::leaveEvent(event);
}

}  // namespace velmora
