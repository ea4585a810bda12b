#include "app/qt/bildschirmregel.h"

#include <QScreen>

#include "app/qt/fenster.h"

namespace velmora {

void GroesseEinrichten(QMainWindow& fenster, QWidget& innen, QSize entwurf, QSize kleinste,
                       const Fenstergroesse& gemerkt) {
  // The window's size at the design size of its client area, then free to grow and shrink.
  innen.setFixedSize(entwurf);
  fenster.setCentralWidget(&innen);
  const QSize rahmen = fenster.sizeHint() - entwurf;
  innen.setMinimumSize(kleinste);
  innen.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  fenster.setMinimumSize(kleinste + rahmen);
  // The size remembered or designed, as far as the screen holds it (AnBildschirmAnpassen deals
  // with a screen smaller than the minimum).
  fenster.resize(gemerkt.Groesse.value_or(entwurf + rahmen)
                     .boundedTo(fenster.screen()->availableGeometry().size())
                     .expandedTo(fenster.minimumSize()));
  BildschirmMitte(fenster);
  if (gemerkt.Maximiert) fenster.setWindowState(fenster.windowState() | Qt::WindowMaximized);
}

bool AnBildschirmAnpassen(QMainWindow& fenster, QWidget& innen) {
  // The window takes the screen and the chart shrinks further, cutting the controls at the right
  // if it must.
  const QRect bildschirm = fenster.screen()->availableGeometry();
  const QSize platz = bildschirm.size() - (fenster.frameGeometry().size() - fenster.size());
  const QSize fehlt = (fenster.minimumSize() - platz).expandedTo(QSize(0, 0));
  if (!fehlt.isNull()) {
    innen.setMinimumSize(innen.minimumSize() - fehlt);
    fenster.setMinimumSize(fenster.minimumSize() - fehlt);
  }
  if (!fenster.isMaximized() && (fenster.width() > platz.width() || fenster.height() > platz.height())) {
    fenster.resize(fenster.size().boundedTo(platz));
    BildschirmMitte(fenster);
  }
  return !fehlt.isNull();
}

Fenstergroesse GroesseZumMerken(const QMainWindow& fenster) {
  return {fenster.normalGeometry().size(), fenster.isMaximized()};
}

}  // namespace velmora
