#include "app/qt/fenster.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolTip>
#include <QWidget>

namespace velmora {

QFont Fensterschrift() {
  // Arial's metrics (Liberation Sans is metric-compatible) fit the fixed places of the controls;
  // the usual wider sans-serif stands in where neither is installed.
  QFont schrift;
  schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("Sans Serif")});
  schrift.setPointSize(8);
  return schrift;
}

void BildschirmMitte(QWidget& fenster) {
  const QScreen* bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
  // move() places the frame, which is known once the window is on the screen.
  QRect rahmen({}, fenster.frameGeometry().size());
  rahmen.moveCenter(bildschirm->availableGeometry().center());
  fenster.move(rahmen.topLeft());
}

void Hinweisen(QWidget& bei, const QString& text) {
  QToolTip::showText(bei.mapToGlobal(QPoint(0, bei.height())), text, &bei);
}

QString KopiertText(int zeilen) {
  return zeilen == 1 ? QString::fromUtf8("1 Zeile in die Zwischenablage kopiert.")
                     : QString::fromUtf8("%1 Zeilen in die Zwischenablage kopiert.").arg(zeilen);
}

QPixmap Programmbild(int kante) {
  QImage bild(kante, kante, QImage::Format_ARGB32_Premultiplied);
  bild.fill(Qt::transparent);
  QSvgRenderer svg(QStringLiteral(":/velmora.svg"));
  QPainter maler(&bild);
  maler.setRenderHint(QPainter::Antialiasing);
  svg.render(&maler);
  maler.end();
  return QPixmap::fromImage(bild);
}

QIcon Programmsymbol() {
  QIcon symbol;
  for (int kante : {16, 24, 32, 48, 64, 128}) symbol.addPixmap(Programmbild(kante));
  return symbol;
}

}  // namespace velmora
