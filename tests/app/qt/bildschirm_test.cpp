// On a screen smaller than the window the program says so, with the error icon, and ends
// without reading anything. Runs on an offscreen screen of 800 × 600 pixels.
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {

class BildschirmTest : public QObject {
  Q_OBJECT

 private slots:
  void zuKleinerBildschirmBeendet() {
    Jahresordner ordner{2001};
    PruefFenster f(ordner.Pfad(), 2001);
    f.show();
    QTRY_VERIFY(!f.meldungen.isEmpty());
    QCOMPARE(f.meldungen, QStringList(QStringLiteral("Mit so mickriger Bildschirmauflösung sollte man es bleiben lassen!")));
    QCOMPARE(f.fehlerSymbole, QList<bool>({true}));
    QVERIFY(!f.isVisible());
    QVERIFY(f.status.isEmpty());
    QVERIFY(!f.findChild<TBitteWartenDialog*>());
  }

 private:
  Zuhause zuhause_;  // the user's settings stay untouched
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::BildschirmTest)
#include "bildschirm_test.moc"
