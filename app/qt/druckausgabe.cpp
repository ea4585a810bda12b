#include "app/qt/druckausgabe.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "app/diagrammausgabe.h"
#include "charts/druck/druckseite.h"
#include "platform/sichere_datei.h"

namespace velmora {

namespace {

Fehler DruckFehler(const QPrinter& drucker) {
  const QString name = drucker.printerName().isEmpty() ? QStringLiteral("Drucker") : drucker.printerName();
  return Fehler{"Der Drucker „" + name.toStdString() +
                "“ nimmt den Auftrag nicht an; es wurde nichts gedruckt."};
}

}  // namespace

Ergebnis<> SeitenMalen(QPagedPaintDevice& geraet, Planetenmodell& modell, Schriftgroessen& schriften,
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

  QPainter maler;
  if (!maler.begin(&geraet)) return Fehler{"Die Seiten können nicht gezeichnet werden."};
  maler.setRenderHint(QPainter::SmoothPixmapTransform);
  bool ersteSeite = true;
  const auto gemalt = NacheinanderZeichnen(
      modell, schriften, kPdfMassstab, auswahl, [&](Diagramm d, const Bitmap& bitmap) -> Ergebnis<> {
        if (!ersteSeite && !geraet.newPage())
          return Fehler{"Eine neue Seite kann nicht begonnen werden."};
        ersteSeite = false;
        maler.setFont(titelschrift);
        maler.setPen(Qt::black);
        maler.drawText(aufGeraet(s.Bild.x, s.TitelGrundlinie),
                       QString::fromStdString(SeitentitelVon(modell, d)));
        // Format_RGB32 is the bitmap's 0xFFRRGGBB as it stands: no copy.
        const QImage bild(reinterpret_cast<const uchar*>(bitmap.Daten()), bitmap.Breite(),
                          bitmap.Hoehe(),
                          static_cast<qsizetype>(bitmap.Breite()) * static_cast<qsizetype>(sizeof(Farbe)),
                          QImage::Format_RGB32);
        maler.drawImage(QRectF(aufGeraet(s.Bild.x, s.Bild.y),
                               aufGeraet(s.Bild.x + s.Bild.breite, s.Bild.y + s.Bild.hoehe)),
                        bild);
        return {};
      });
  if (!gemalt) return gemalt;
  if (!maler.end()) return Fehler{"Die Seiten können nicht abgeschlossen werden."};
  return {};
}

Ergebnis<> SeitenDrucken(QPrinter& drucker, Planetenmodell& modell, Schriftgroessen& schriften,
                         std::span<const Diagramm> auswahl) {
  if (drucker.outputFormat() != QPrinter::PdfFormat || drucker.outputFileName().isEmpty()) {
    if (auto gemalt = SeitenMalen(drucker, modell, schriften, auswahl); !gemalt) return DruckFehler(drucker);
    return {};
  }
  // "Print to file": the document is made in memory with the printer's page layout and
  // resolution, and written as a whole.
  const std::filesystem::path ziel = drucker.outputFileName().toStdString();
  if (const auto geht = SichereDatei::Pruefen(ziel, kPdfBezeichnung); !geht) return geht;
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setCreator(QStringLiteral("Velmora"));
    pdf.setResolution(drucker.resolution());
    pdf.setPageLayout(drucker.pageLayout());
    if (auto gemalt = SeitenMalen(pdf, modell, schriften, auswahl); !gemalt) return gemalt;
  }
  const QByteArray& bytes = puffer.data();
  return SicherSchreiben(ziel,
                         std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size())),
                         kPdfBezeichnung);
}

}  // namespace velmora
