// The window on screens of every size (ctest runs this on four, see CMakeLists.txt): where its
// minimum fits, it opens at the designed or remembered size as far as the screen holds it, with
// the chart drawn for the screen's device pixels; below the minimum it warns, takes the screen
// and still starts.
#include <QScreen>

#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {

class BildschirmTest : public QObject {
  Q_OBJECT

 private slots:
  void start_data() {
    QTest::addColumn<QString>("einstellung");
    QTest::addColumn<QSize>("gewuenscht");  // the window's size; empty: the design's
    QTest::newRow("entworfen") << QString() << QSize();
    QTest::newRow("gemerkt, größer als der Bildschirm") << "[Fenster]\nBreite=3000\nHoehe=2000\n" << QSize(3000, 2000);
    QTest::newRow("gemerkt, klein") << "[Fenster]\nBreite=780\nHoehe=480\n" << QSize(780, 480);
  }

  void start() {
    QFETCH(QString, einstellung);
    QFETCH(QSize, gewuenscht);
    const bool passt = qgetenv("VELMORA_BILDSCHIRM") == "passt";
    Zuhause zuhause;
    if (!einstellung.isEmpty()) zuhause.Einstellen(einstellung.toStdString());
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    QVERIFY(f->Bereit());  // started in every case
    QVERIFY(f->isVisible());
    const QRect bildschirm = f->screen()->availableGeometry();
    QVERIFY2(bildschirm.contains(f->frameGeometry()),
             qPrintable(QStringLiteral("%1 in %2").arg(QDebug::toString(f->frameGeometry()), QDebug::toString(bildschirm))));
    if (passt) {
      QCOMPARE(f->meldungen, QStringList());
      const QSize rahmen = f->frameGeometry().size() - f->size();
      const QSize entworfen(873, 654 + f->menuBar()->height());
      const QSize erwartet = (gewuenscht.isValid() ? gewuenscht : entworfen).boundedTo(bildschirm.size() - rahmen);
      QCOMPARE(f->size(), erwartet);
    } else {
      QCOMPARE(f->meldungen, QStringList(QStringLiteral("Mit so mickriger Bildschirmauflösung sollte man es bleiben lassen!")));
      QCOMPARE(f->fehlerSymbole, QList<bool>({false}));  // a warning, not an error
      QCOMPARE(f->frameGeometry().size(), bildschirm.size());
    }
    // The chart lies whole in the window, drawn for the screen's device pixels, and where the
    // minimum fits at 60 % of its design size at least.
    const auto& bild = f->Element<Diagrammbild>("SichtbarkeitBild");
    QCOMPARE(bild.devicePixelRatioF(), f->screen()->devicePixelRatio());
    const QSizeF logisch = QSizeF(bild.Bildgroesse()) / bild.devicePixelRatioF();
    QVERIFY(QRect(QPoint(0, 0), f->size()).contains(QRect(bild.mapTo(f.get(), QPoint(0, 0)), logisch.toSize())));
    if (passt) QVERIFY2(logisch.width() >= 499, qPrintable(QDebug::toString(logisch)));
  }
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::BildschirmTest)
#include "bildschirm_test.moc"
