#include "app/qt/diagrammbild.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "charts/diagrammgeometrie.h"

namespace velmora {

namespace {

QImage Bild(const Bitmap& bitmap) {
  // The bitmap's 0xFFRRGGBB pixels are QImage::Format_RGB32 as they are. The const-data
  // constructor keeps the QImage read-only: it never detaches into a copy.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Daten()), bitmap.Breite(), bitmap.Hoehe(),
                static_cast<qsizetype>(bitmap.Breite()) * static_cast<qsizetype>(sizeof(Farbe)),
                QImage::Format_RGB32);
}

}  // namespace

Diagrammbild::Diagrammbild() {
  // Move events without a pressed button reach only a widget that tracks the mouse.
  setMouseTracking(true);
}

void Diagrammbild::Zeigen(Rasterquelle raster, Vektorzeichner zeichner) {
  raster_ = std::move(raster);
  zeichner_ = std::move(zeichner);
  Erneuern();
}

void Diagrammbild::Erneuern() {
  vektor_.reset();
  update();
}

QSize Diagrammbild::Bildgroesse() const {
  const double dpr = devicePixelRatioF();
  const Einpassung e = Einpassen(std::floor(width() * dpr), std::floor(height() * dpr));
  // A hair below a whole pixel counts as that pixel: the raster chart where it fits exactly.
  const auto pixel = [&](int einheiten) { return std::max(1, static_cast<int>(std::floor(einheiten * e.Massstab + 1e-9))); };
  return {pixel(BildBreite), pixel(BildHoehe)};
}

double Diagrammbild::Massstab() const { return static_cast<double>(Bildgroesse().width()) / BildBreite; }

QPoint Diagrammbild::Ecke() const {
  const double dpr = devicePixelRatioF();
  const QSize groesse = Bildgroesse();
  const int breite = static_cast<int>(std::floor(width() * dpr));
  const int hoehe = static_cast<int>(std::floor(height() * dpr));
  return {std::max(0, (breite - groesse.width()) / 2), std::max(0, (hoehe - groesse.height()) / 2)};
}

void Diagrammbild::paintEvent(QPaintEvent*) {
  if (!raster_) return;
  QPainter maler(this);
  const QSize groesse = Bildgroesse();
  const QPointF ecke = QPointF(Ecke()) / devicePixelRatioF();
  if (groesse == QSize(BildBreite, BildHoehe) || !zeichner_) {
    QImage bild = Bild(raster_());
    bild.setDevicePixelRatio(devicePixelRatioF());
    maler.drawImage(ecke, bild);
    return;
  }
  if (!vektor_ || vektor_->Breite() != groesse.width() || vektor_->Hoehe() != groesse.height())
    vektor_ = zeichner_(groesse.width(), groesse.height());
  QImage bild = Bild(*vektor_);
  bild.setDevicePixelRatio(devicePixelRatioF());
  maler.drawImage(ecke, bild);
}

void Diagrammbild::mouseMoveEvent(QMouseEvent* event) {
  const double dpr = devicePixelRatioF();
  const QPointF p = (event->position() * dpr - QPointF(Ecke())) / Massstab();
  emit Bewegt(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
  QWidget::mouseMoveEvent(event);
}

void Diagrammbild::leaveEvent(QEvent* event) {
  emit Verlassen();
  QWidget::leaveEvent(event);
}

}  // namespace velmora
