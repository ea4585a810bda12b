// The read-out under the mouse in the window, driven by real move events: the status panels show
// the date and values under the pointer and name a Jupiter moon event, without redrawing the
// chart; leaving the chart gives the status line back. And the dialogs of the year's events and
// of the sky's year.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>

#include "app/objekte/auswahl.h"
#include "app/qt/diagrammbild.h"
#include "app/qt/formereignisse.h"
#include "app/qt/formhimmelsjahr.h"
#include "charts/diagrammgeometrie.h"
#include "import/bahnelemente_leser.h"
#include "sky/objekte.h"
#include "tests/app/qt/pruef_fenster.h"
#include "tests/support/stille_oberflaeche.h"

namespace velmora::test {
namespace {

// Counts the paint events a widget receives.
class Maler : public QObject {
 public:
  explicit Maler(QWidget& w) { w.installEventFilter(this); }
  int anzahl = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    anzahl += e->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace

class AblesungTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A move with no button held reaches the chart only because it tracks the mouse itself, and
    // only once its window is shown (QTest::mouseMove goes through the cursor's position then).
    fenster_ = Gestartet(ordner_.Pfad(), 2001);
    QVERIFY(fenster_->Bereit());
    QVERIFY(QTest::qWaitForWindowExposed(fenster_.get()));
  }

  // Year view of the Moon, the chart's own axis: the night of day d of the year stands at
  // RandLinks + 2(d − 1), its midnight (the next day's beginning) on the middle row, an hour 24
  // pixels higher.
  void datumUndUhrzeitImJahr() {
    auto& f = *fenster_;
    auto& bild = f.Element<Diagrammbild>("SichtbarkeitBild");
    Maler maler(bild);
    const QStringList vorher = f.Statusfelder();
    f.Vergessen();

    // The night of Wednesday 10 January 2001 at 01:00: Thursday the 11th.
    QTest::mouseMove(&bild, QPoint(RandLinks + 2 * 9, RandOben + PlotHoehe / 2 - 24));
    QCOMPARE(f.Statusfelder().at(1), QStringLiteral("Do 11.01.2001  01:00 MEZ"));
    QVERIFY2(f.Statusfelder().at(0).startsWith(QStringLiteral("SU ")), qPrintable(f.Statusfelder().at(0)));
    QVERIFY(f.Statusfelder().at(0).contains(QStringLiteral("Mond ")));
    QTest::mouseMove(&bild, QPoint(RandLinks + 2 * 31, RandOben + PlotHoehe / 2));
    QCOMPARE(f.Statusfelder().at(1), QStringLiteral("Fr 02.02.2001  00:00 MEZ"));

    // On the value charts the curve's value with its unit, and the day alone.
    auto& karten = f.Element<QTabWidget>("RegisterKarten");
    karten.setCurrentIndex(static_cast<int>(Diagramm::Entfernung));
    auto& entfernung = f.Element<Diagrammbild>("EntfernungBild");
    QTest::mouseMove(&entfernung, QPoint(RandLinks + 2 * 9, RandOben + 100));
    QCOMPARE(f.Statusfelder().at(1), QStringLiteral("Mi 10.01.2001"));
    QVERIFY2(f.Statusfelder().at(0).contains(QRegularExpression(QStringLiteral("^Entfernung \\d+ km$"))),
             qPrintable(f.Statusfelder().at(0)));

    // Moving on the chart runs no sequence and paints nothing; leaving it restores the line.
    QVERIFY(f.status.isEmpty());
    QCOMPARE(maler.anzahl, 0);
    QTest::mouseMove(&f.Element<QComboBox>("ObjektListe"));
    QCOMPARE(f.Statusfelder(), vorher);
    karten.setCurrentIndex(0);
  }

  // January in the month view, 732 / 31 pixels a day: the night of 2 January stands at
  // RandLinks + Round(23.6) = 74, and Europa's BV from 22:40 to 01:05, the night's first event,
  // 4 pixels left of it, from height 184 (22:40) to 242 (01:05) above the bottom line.
  void jupiterMondereignis() {
    auto& f = *fenster_;
    f.Element<QComboBox>("ObjektListe").setCurrentIndex(Nummer(Objekt::Jupiter));
    f.Element<QComboBox>("MonatListe").setCurrentIndex(1);
    QVERIFY(f.Bereit());
    auto& bild = f.Element<Diagrammbild>("SichtbarkeitBild");
    const int x = RandLinks + 24 - 4;
    const int unten = BildHoehe - RandUnten;
    QTest::mouseMove(&bild, QPoint(x + 3, unten - 200));
    QCOMPARE(f.Statusfelder().at(0),
             QString::fromUtf8("Europa: Bedeckung, dann Verfinsterung (BV), 02.01.2001 22:40–01:05 MEZ"));
    QTest::mouseMove(&bild, QPoint(x + 4, unten - 200));
    QVERIFY2(f.Statusfelder().at(0).startsWith(QStringLiteral("SU ")), qPrintable(f.Statusfelder().at(0)));
    // A sequence while the mouse rests on the chart writes into the status line as it was.
    f.Element<QComboBox>("MonatListe").setCurrentIndex(0);
    QVERIFY(f.Bereit());
    QTest::mouseMove(&bild, QPoint(x, unten - 200));
    QTest::mouseMove(&f.Element<QComboBox>("ObjektListe"));
    QVERIFY(f.Bereit());
  }

  // "Ereignisse 2001" from the menu "Hilfe": the selected object's events one a line, read-only
  // but selectable, the Moon's and the planets' at their true moments on the ephemeris, whatever
  // the test file's rows hold.
  void ereignisliste() {
    auto& f = *fenster_;
    QAction* aktion = Menuepunkt(f, QString::fromUtf8("Ereignisse des Jahres…"));
    QVERIFY(aktion);
    const auto liste = [&](int objekt) {
      f.Element<QComboBox>("ObjektListe").setCurrentIndex(objekt);
      QWidget* dialog = ModalGeoeffnet([&] { aktion->trigger(); });
      if (!dialog) qFatal("Der Dialog ist nicht modal aufgegangen.");
      return dialog;
    };
    QWidget* dialog = liste(0);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Ereignisse 2001"));
    auto& text = *dialog->findChild<QPlainTextEdit*>(QStringLiteral("EreignisListe"));
    QVERIFY(text.isReadOnly());
    QVERIFY(text.textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(text.toPlainText().startsWith(QString::fromUtf8("02.01.2001\tErstes Viertel\t23:32 MEZ\t90,0°\n")));
    liste(Nummer(Objekt::Jupiter));
    QCOMPARE(text.toPlainText(), QString::fromUtf8("14.06.2001\tKonjunktion\t14:38 MESZ\t0,0°\n"
                                                     "31.12.2001\tErdnähe\t02:04 MEZ\t4,1875 AU"));
  }

  // "Himmelsjahr…": the dialog opens at once and fills when the year is computed, in the
  // window's time scale, at the site of the year file; a kind filtered out leaves the table.
  void himmelsjahr() {
    auto& f = *fenster_;
    QAction* aktion = Menuepunkt(f, QString::fromUtf8("Himmelsjahr…"));
    QVERIFY(aktion);
    aktion->trigger();
    auto* dialog = f.findChild<TFormHimmelsjahr*>(QStringLiteral("FormHimmelsjahr"));
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    auto& tabelle = *dialog->findChild<QTableWidget*>(QStringLiteral("HimmelsTabelle"));
    QTRY_VERIFY_WITH_TIMEOUT(tabelle.rowCount() > 200, 10000);
    QCOMPARE(dialog->windowTitle(), QString::fromUtf8("Himmelsjahr 2001 – Berlin"));
    QVERIFY(dialog->Zeilen().contains(QString::fromUtf8("25.03.2001\t03:00\tBeginn der Sommerzeit\t")));
    QVERIFY(dialog->Zeilen().contains(QString::fromUtf8("\tErdmond: Vollmond\t")));
    const int alle = tabelle.rowCount();
    dialog->findChild<QCheckBox*>(QStringLiteral("Filter1"))->setChecked(false);  // Mond
    QVERIFY(tabelle.rowCount() < alle);
    QVERIFY(!dialog->Zeilen().contains(QString::fromUtf8("Erdmond:")));
    dialog->findChild<QCheckBox*>(QStringLiteral("Filter1"))->setChecked(true);

    // The window's time scale, changed while the dialog is open, comes to its times and to the
    // clock times of its details, as --himmel --time gives them.
    QTest::mouseClick(&f.Werkzeugknopf("ZeitskalaAktion"), Qt::LeftButton);
    QCOMPARE(f.Modell().Zeitskala(), Zeitskala::Mez);
    QStringList mez;
    for (const ephem::Himmelsereignis& e : HimmelsjahrIn(ordner_.Pfad(), 2001, Zeitskala::Mez).Jahr.Ereignisse)
      mez << QString::fromStdString(HimmelsjahrZeile(e, Zeitskala::Mez));
    QTRY_COMPARE_WITH_TIMEOUT(dialog->Zeilen(), mez.join(QLatin1Char('\n')), 10000);
    QVERIFY(dialog->Zeilen().contains(QString::fromUtf8("25.03.2001\t02:00\tBeginn der Sommerzeit\t")));
    for (int i = 0; i < 2; ++i) QTest::mouseClick(&f.Werkzeugknopf("ZeitskalaAktion"), Qt::LeftButton);
    QCOMPARE(f.Modell().Zeitskala(), Zeitskala::MezMesz);

    // "Drucken" goes through the window's print dialog: the rows shown on A4 pages.
    TempVerzeichnis ablage;
    const auto pdf = ablage.Pfad() / "himmelsjahr.pdf";
    f.druckAntwort = [&](QPrintDialog& d) {
      d.printer()->setOutputFormat(QPrinter::PdfFormat);
      d.printer()->setOutputFileName(QString::fromStdString(pdf.string()));
      return d.printer()->pageLayout().pageSize().id() == QPageSize::A4;
    };
    const int vorher = f.druckDialoge;
    QTRY_VERIFY_WITH_TIMEOUT(tabelle.rowCount() > 200, 10000);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("DruckenKnopf")), Qt::LeftButton);
    QCOMPARE(f.druckDialoge, vorher + 1);
    QVERIFY(std::filesystem::file_size(pdf) > 1000);
    f.druckAntwort = nullptr;
    dialog->close();
  }

  // An own object with coordinates has no events of its own; a comet has, and the list shows
  // them: Hale-Bopp's conjunction and opposition in ecliptic longitude of 2026 at the elongation
  // it has there, far from the Sun.
  void ereignislisteEigenesObjekt() {
    test::StilleOberflaeche still;
    Planetenmodell modell(still, TestSchrift(), ordner_.Pfad());
    modell.EigenesSetzen(EigenesObjekt("Wega"));
    modell.Starten(2001);
    TFormEreignisse dialog;
    dialog.Fuellen(modell, QStringLiteral("Wega"));
    QCOMPARE(dialog.findChild<QPlainTextEdit*>()->toPlainText(),
             QString::fromUtf8("Für ein eigenes Objekt werden keine Ereignisse bestimmt."));

    Planetenmodell komet(still, TestSchrift(), std::filesystem::path(VELMORA_BEISPIELE));
    const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_BEISPIELE) / "BAHNELEMENTE.TXT");
    QVERIFY(liste);
    const Bahnelemente* hb = KoerperSuchen(liste->Koerper, "C/1995 O1 (Hale-Bopp)");
    QVERIFY(hb);
    komet.EigenesSetzen(KleinkoerperObjekt(*hb));
    komet.Starten(2026);
    dialog.Fuellen(komet, QStringLiteral("C/1995 O1 (Hale-Bopp)"));
    const auto text = [&] { return dialog.findChild<QPlainTextEdit*>()->toPlainText(); };
    const auto ueberschrift = [&] { return dialog.findChild<QLabel*>()->text(); };
    QCOMPARE(ueberschrift(), QStringLiteral("C/1995 O1 (Hale-Bopp) 2026 (Zeiten in MEZ/MESZ)"));
    QVERIFY2(text().contains(QString::fromUtf8("02.01.2026\tKonjunktion\t12:00 MEZ\t62,8°")), qPrintable(text()));
    QVERIFY2(text().contains(QString::fromUtf8("03.07.2026\tOpposition\t13:00 MESZ\t115,3°")), qPrintable(text()));
    // The list and its heading follow the time scale chosen.
    komet.ZeitskalaSetzen(Zeitskala::Ut);
    dialog.Fuellen(komet, QStringLiteral("C/1995 O1 (Hale-Bopp)"));
    QCOMPARE(ueberschrift(), QStringLiteral("C/1995 O1 (Hale-Bopp) 2026 (Zeiten in UT)"));
    QVERIFY2(text().contains(QString::fromUtf8("03.07.2026\tOpposition\t11:00 UT\t115,3°")), qPrintable(text()));
  }

 private:
  Zuhause zuhause_;
  Jahresordner ordner_{2001};
  std::unique_ptr<PruefFenster> fenster_;
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::AblesungTest)
#include "ablesung_test.moc"
