/*
 * Sets each control's geometry from its design rectangle plus the growth, never from its current
 * geometry, so repeated calls add up no rounding or drift.
 */
#include "app/qt/anordnung.h"

namespace velmora {

void Anordnen(std::span<const Platz> plaetze, QSize zuwachs) {
  const int dx = zuwachs.width(), dy = zuwachs.height();
  for (const Platz& p : plaetze) {
    const QRect& e = p.entwurf;
    const QPoint ecke(e.left() + (p.folgen.rechts ? dx : 0), e.top() + (p.folgen.unten ? dy : 0));
    // At growth 50 × 20, a 200 × 100 place with only `breite` set becomes 250 × 100.
    const QSize groesse(e.width() + (p.folgen.breite ? dx : 0), e.height() + (p.folgen.hoehe ? dy : 0));
    if (p.inZeile) {
      p.element->setFixedSize(groesse);
    } else if (e.size().isNull()) {
      p.element->move(ecke);
    } else {
      p.element->setGeometry(QRect(ecke, groesse));
    }
  }
}

}  // namespace velmora
