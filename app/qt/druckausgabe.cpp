#include "app/qt/druckausgabe.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/diagrammausgabe.h"
#include "charts/druck/druckseite.h"

namespace velmora {

namespace {

Fehler DruckFehler(const QPrinter& drucker) {
  const QString name = drucker.printerName().isEmpty() ? QStringLiteral("Drucker") : drucker.printerName();
  return Fehler{"Der Drucker „" + name.toStdString() +
                "“ nimmt den Auftrag nicht an; es wurde nichts gedruckt."};
}

}  // namespace

Ergebnis<> SeitenMalen(QPagedPaintDevice& geraet, Planetenmodell& modell,
                       std::span<const Diagramm> auswahl) {
  const QPageLayout layout = geraet.pageLayout();
  const QRectF papier = layout.fullRect(QPageLayout::Point);
  // The painter's origin is the corner of the printable area; the layout is made on the paper.
  const QPointF ursprung = layout.paintRect(QPageLayout::Point).topLeft();
  const double proPunkt = geraet.logicalDpiX() / 72.0;
  const auto aufGeraet = [&](double x, double y) {
    return QPointF((x - ursprung.x()) * proPunkt, (y - ursprung.y()) * proPunkt);
  };
  const Druckseite s = SeiteAnordnen(papier.width(), papier.height());
  QFont titelschrift(QStringLiteral("DejaVu Sans"));
  titelschrift.setPointSizeF(s.Schriftgroesse);

  // The chart is drawn by the vector back end at the printer's resolution (at most
  // kHoechsteAufloesung dots per inch, where paper shows no finer detail), so it is as sharp as
  // the printer prints.
  const double dpi = std::min<double>(geraet.logicalDpiX(), kHoechsteAufloesung);
  const int breite = static_cast<int>(std::lround(s.Bild.breite / 72.0 * dpi));
  const int hoehe = static_cast<int>(std::lround(s.Bild.hoehe / 72.0 * dpi));

  QPainter maler;
  if (!maler.begin(&geraet)) return Fehler{"Die Seiten können nicht gezeichnet werden."};
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  Ergebnis<> gemalt;
  bool ersteSeite = true;
  for (const Diagramm d : auswahl) {
    if (!ersteSeite && !geraet.newPage()) {
      gemalt = Fehler{"Eine neue Seite kann nicht begonnen werden."};
      break;
    }
    ersteSeite = false;
    maler.setFont(titelschrift);
    maler.setPen(Qt::black);
    maler.drawText(aufGeraet(s.Bild.x, s.TitelGrundlinie), QString::fromStdString(SeitentitelVon(modell, d)));
    const Bitmap bitmap = VektorBild(breite, hoehe, modell.Beschriftung(), VektorZeichnung(modell, d));
    // Format_RGB32 is the bitmap's 0xFFRRGGBB as it stands: no copy.
    const QImage bild(reinterpret_cast<const uchar*>(bitmap.Daten()), bitmap.Breite(), bitmap.Hoehe(),
                      static_cast<qsizetype>(bitmap.Breite()) * static_cast<qsizetype>(sizeof(Farbe)),
                      QImage::Format_RGB32);
    maler.drawImage(QRectF(aufGeraet(s.Bild.x, s.Bild.y),
                           aufGeraet(s.Bild.x + s.Bild.breite, s.Bild.y + s.Bild.hoehe)),
                    bild);
  }
  if (!gemalt) return gemalt;
  if (!maler.end()) return Fehler{"Die Seiten können nicht abgeschlossen werden."};
  return {};
}

Ergebnis<> SeitenDrucken(QPrinter& drucker, Planetenmodell& modell,
                         std::span<const Diagramm> auswahl) {
  if (drucker.outputFormat() != QPrinter::PdfFormat || drucker.outputFileName().isEmpty()) {
    if (auto gemalt = SeitenMalen(drucker, modell, auswahl); !gemalt) return DruckFehler(drucker);
    return {};
  }
  // "Print to file": the vector document on the printer's paper, written as a whole.
  const QRectF papier = drucker.pageLayout().fullRect(QPageLayout::Point);
  return PdfSpeichern(modell, auswahl, drucker.outputFileName().toStdString(), papier.width(),
                      papier.height());
}

}  // namespace velmora
