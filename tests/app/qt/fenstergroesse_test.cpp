// The window at other sizes and device pixel ratios: the chart fills its tab at the largest size
// that keeps its proportions, drawn for the device pixels, and the read-out names the same date
// at the same place of the chart. Registered twice: at device pixel ratio 1 and, through
// QT_SCALE_FACTOR, at 2. The size is kept for the next start.
#include <QTabWidget>
#include <cmath>

#include "app/qt/diagrammbild.h"
#include "app/qt/einstellungen.h"
#include "charts/diagrammgeometrie.h"
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {

class FenstergroesseTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    fenster_ = Gestartet(ordner_.Pfad(), 2001);
    QVERIFY(fenster_->Bereit());
    QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
  }

  // At the default size the chart is 832 × 507 logical pixels; at device pixel ratio 1 that is
  // the raster chart itself, at 2 the vector chart of 1664 × 1014 device pixels. Made 1.5 times
  // as large, the chart follows.
  void fuellt() {
    const double dpr = fenster_->devicePixelRatioF();
    auto& bild = fenster_->Element<Diagrammbild>("SichtbarkeitBild");
    QCOMPARE(bild.size(), QSize(BildBreite, BildHoehe));
    QCOMPARE(bild.Bildgroesse(), QSize(static_cast<int>(BildBreite * dpr), static_cast<int>(BildHoehe * dpr)));
    const QSize vorher = fenster_->size();
    fenster_->resize(vorher + QSize(BildBreite / 2, BildHoehe / 2 + 1));
    QTRY_COMPARE(bild.size(), QSize(BildBreite * 3 / 2, BildHoehe * 3 / 2 + 1));
    QCOMPARE(bild.Bildgroesse(), QSize(static_cast<int>(std::floor(BildBreite * 1.5 * dpr)),
                                       static_cast<int>(std::floor(BildHoehe * 1.5 * dpr))));
    // The tab page holds the chart with the margins of the default size.
    auto& karten = fenster_->Element<QTabWidget>("RegisterKarten");
    QCOMPARE(karten.size(), QSize(857, 555) + QSize(BildBreite / 2, BildHoehe / 2 + 1));
    QVERIFY(!bild.grab().isNull());
    fenster_->resize(vorher);
    QTRY_COMPARE(bild.size(), QSize(BildBreite, BildHoehe));
  }

  // The night of Wednesday 10 January 2001 at 01:00 (the Moon's year view): at the default size
  // and at 1.5 times it, the pointer at the same place of the chart names the same instant.
  void ablesungAnGleicherStelle() {
    auto& f = *fenster_;
    auto& bild = f.Element<Diagrammbild>("SichtbarkeitBild");
    const QPoint stelle(RandLinks + 2 * 9, RandOben + PlotHoehe / 2 - 24);
    for (const double faktor : {1.0, 1.5}) {
      f.resize(f.size() + QSize(static_cast<int>(BildBreite * (faktor - 1)), static_cast<int>(BildHoehe * (faktor - 1)) + 1));
      QTRY_VERIFY(std::abs(bild.Massstab() / bild.devicePixelRatioF() - faktor) < 0.01);
      // The middle of that chart pixel, in logical pixels.
      const auto mitte = [&](int v) { return static_cast<int>(std::floor((v + 0.5) * faktor)); };
      const QPoint ecke = (QPointF(bild.Ecke()) / bild.devicePixelRatioF()).toPoint();  // the room left over
      QTest::mouseMove(&bild, ecke + QPoint(mitte(stelle.x()), mitte(stelle.y())));
      QCOMPARE(f.Statusfelder().at(1), QStringLiteral("Do 11.01.2001  01:00 MEZ"));
      QTest::mouseMove(&f.Element<QTabWidget>("RegisterKarten"), QPoint(1, 1));
    }
  }

  // A tab wider than the chart's proportions shows the chart in its middle, at the size and
  // (at device pixel ratio 1) with the very pixels of the design size, and the pointer reads it
  // where it is shown.
  void mittig() {
    auto& f = *fenster_;
    auto& bild = f.Element<Diagrammbild>("SichtbarkeitBild");
    const double dpr = bild.devicePixelRatioF();
    f.resize(f.size() - bild.size() + QSize(BildBreite + 400, BildHoehe));
    QTRY_COMPARE(bild.size(), QSize(BildBreite + 400, BildHoehe));
    const QSize groesse(static_cast<int>(BildBreite * dpr), static_cast<int>(BildHoehe * dpr));
    QCOMPARE(bild.Bildgroesse(), groesse);
    QCOMPARE(bild.Ecke(), QPoint(static_cast<int>(200 * dpr), 0));
    const QImage gezeigt = bild.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage mitte = gezeigt.copy(QRect(bild.Ecke(), groesse));
    if (dpr == 1) {
      const Bitmap& raster = f.Modell().Bitmap(Diagramm::Sichtbarkeit);
      const QImage erwartet(reinterpret_cast<const uchar*>(raster.Daten()), raster.Breite(), raster.Hoehe(),
                            raster.Breite() * 4, QImage::Format_RGB32);
      QCOMPARE(mitte, erwartet);
    }
    // The bands either side are alike.
    QCOMPARE(gezeigt.copy(0, 0, bild.Ecke().x(), groesse.height()),
             gezeigt.copy(bild.Ecke().x() + groesse.width(), 0, bild.Ecke().x(), groesse.height()));
    const QPoint stelle(RandLinks + 2 * 9, RandOben + PlotHoehe / 2 - 24);
    QTest::mouseMove(&bild, QPoint(200, 0) + stelle);
    QCOMPARE(f.Statusfelder().at(1), QStringLiteral("Do 11.01.2001  01:00 MEZ"));
    QTest::mouseMove(&f.Element<QTabWidget>("RegisterKarten"), QPoint(1, 1));
  }

  // Closed at a size, the window opens at it next time.
  void groesseGemerkt() {
    const QSize groesse(1000, 760);
    fenster_->resize(groesse);
    QTRY_COMPARE(fenster_->size(), groesse);
    fenster_->close();
    fenster_.reset();
    const Fenstergroesse gemerkt = FenstergroesseLesen(zuhause_.Einstellungen());
    QCOMPARE(gemerkt.Groesse, std::optional<QSize>(groesse));
    auto wieder = Gestartet(ordner_.Pfad(), 2001);
    QCOMPARE(wieder->size(), groesse);
  }

 private:
  Zuhause zuhause_;
  Jahresordner ordner_{2001};
  std::unique_ptr<PruefFenster> fenster_;
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::FenstergroesseTest)
#include "fenstergroesse_test.moc"
