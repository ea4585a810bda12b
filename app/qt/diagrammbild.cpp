#include "app/qt/diagrammbild.h"

#include <QPainter>

namespace velmora {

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

}  // namespace velmora
