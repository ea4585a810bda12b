// The own-object dialogs: "OK" adds the object as entry 9 of the object list and later replaces
// it; the catalogue fills the entry dialog from OBJEKTE.TXT.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/qt/formeigene.h"
#include "app/qt/formobjladen.h"
#include "sky/objekte.h"
#include "tests/gui/pruef_fenster.h"

namespace velmora::test {

class EigeneObjekteTest : public QObject {
  Q_OBJECT

 private slots:
  void okFuegtEintragNeunHinzuUndErsetztIhn() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& liste = f->Element<QComboBox>("ListePlaneten");
    auto& eigene = f->Element<TFormEigene>("formEigene");
    auto& name = eigene.findChild<QLineEdit*>(QStringLiteral("EigName"))[0];
    auto& ok = eigene.findChild<QPushButton*>(QStringLiteral("Button1"))[0];
    QCOMPARE(liste.count(), 9);
    QCOMPARE(name.text(), QStringLiteral("-Eigene-"));

    for (const QString& objekt : {QStringLiteral("M 31"), QStringLiteral("M 42")}) {
      f->Vergessen();
      eigene.open();
      name.setText(objekt);
      ok.click();
      QVERIFY(!eigene.isVisible());
      QCOMPARE(liste.count(), 10);
      QCOMPARE(liste.itemText(kEigenesObjekt), objekt);
      QCOMPARE(liste.currentIndex(), kEigenesObjekt);
      QCOMPARE(f->status, Liste(Neuberechnung(kObjektGewaehlt, {kObjektBerechnen})));
      QVERIFY(f->Bereit());
    }

    // An empty name closes the dialog and changes nothing.
    f->Vergessen();
    eigene.open();
    name.clear();
    ok.click();
    QVERIFY(!eigene.isVisible());
    QVERIFY(f->status.isEmpty());
    QCOMPARE(liste.itemText(kEigenesObjekt), QStringLiteral("M 42"));

    // The entry stays for the run: choosing it again computes the object again.
    liste.setCurrentIndex(3);
    f->Vergessen();
    liste.setCurrentIndex(kEigenesObjekt);
    QCOMPARE(f->status, Liste(Neuberechnung(kObjektGewaehlt, {kObjektBerechnen})));
    QVERIFY(f->Bereit());
  }

  // Two complete groups and a last one with its name only; names are Windows-1252 in the file.
  void katalogFuelltDenEintragsdialog() {
    Jahresordner ordner{2001};
    ordner.Schreiben("OBJEKTE.TXT", Zeilen({"M 31", "00 42 44", "+41 16 09", "Orionnebel M 42",
                                            "05 35 17", "-05 23 28"}) +
                                        "Sch\xF6ner Stern\r\n");
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& eigene = f->Element<TFormEigene>("formEigene");
    auto& katalog = f->Element<TFormObjLaden>("formObjLaden");
    auto& liste = katalog.findChild<QListWidget*>(QStringLiteral("ListBoxObjekte"))[0];
    auto& laden = katalog.findChild<QPushButton*>(QStringLiteral("buttonLaden"))[0];
    const auto feld = [&](const char* n) { return eigene.findChild<QLineEdit*>(QString::fromLatin1(n))->text(); };

    QCOMPARE(liste.count(), 3);
    QCOMPARE(liste.item(2)->text(), QStringLiteral("Schöner Stern"));
    QVERIFY(!laden.isEnabled());  // nothing selected yet

    // "Abbruch" closes the catalogue without a choice.
    katalog.open();
    katalog.findChild<QPushButton*>(QStringLiteral("buttonAbbruch"))->click();
    QVERIFY(!katalog.isVisible());
    QCOMPARE(feld("EigName"), QStringLiteral("-Eigene-"));

    // "Laden" in the entry dialog opens the catalogue modally; its "Laden" takes the entry.
    eigene.open();
    bool modal = false;
    QTimer::singleShot(0, [&] {
      modal = QApplication::activeModalWidget() == &katalog;
      liste.setCurrentRow(1);
      if (laden.isEnabled()) laden.click();
    });
    eigene.findChild<QPushButton*>(QStringLiteral("btLaden"))->click();
    QVERIFY(modal);
    QVERIFY(!katalog.isVisible());
    QVERIFY(eigene.isVisible());
    QCOMPARE(feld("EigName"), QStringLiteral("Orionnebel M 42"));
    QCOMPARE(feld("raHH"), QStringLiteral("05"));
    QCOMPARE(feld("deGR"), QStringLiteral("05"));
    QCOMPARE(feld("raMM"), QStringLiteral("00"));  // the other fields and the sign stay
    QVERIFY(eigene.findChild<QRadioButton*>()->isChecked());

    liste.setCurrentRow(2);
    laden.click();
    QCOMPARE(feld("EigName"), QStringLiteral("Schöner Stern"));
    QCOMPARE(feld("raHH"), QString());
    QCOMPARE(feld("deGR"), QString());
    eigene.close();
    QVERIFY(f->meldungen.isEmpty());
  }

  void ohneKatalogBleibtDieListeLeer() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& katalog = f->Element<TFormObjLaden>("formObjLaden");
    QCOMPARE(katalog.findChild<QListWidget*>()->count(), 0);
    QVERIFY(!katalog.findChild<QPushButton*>(QStringLiteral("buttonLaden"))->isEnabled());
    QVERIFY(f->meldungen.isEmpty());
  }

 private:
  Zuhause zuhause_;  // the user's settings stay untouched
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::EigeneObjekteTest)
#include "eigene_objekte_test.moc"
