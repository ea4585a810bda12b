// The own-object dialogs: "OK" adds the object as the object list's last entry (after "Alle
// Planeten") and later replaces it, charted from the coordinates of the fields; the catalogue fills the entry dialog from
// OBJEKTE.TXT; wrong coordinates are refused with a message.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "app/objekte/fixobjekt.h"
#include "app/qt/formeigene.h"
#include "app/qt/formobjladen.h"
#include "sky/objekte.h"
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {
namespace {

// The coordinate fields as the dialog shows them: "05:35:17 -05°23'28".
QString Koordinaten(const TFormEigene& eigene) {
  const auto feld = [&](const char* n) { return eigene.findChild<QLineEdit*>(QString::fromLatin1(n))->text(); };
  const bool minus = eigene.findChildren<QRadioButton*>().at(1)->isChecked();
  return feld("RaStunden") + ':' + feld("RaMinuten") + ':' + feld("RaSekunden") + ' ' + (minus ? '-' : '+') +
         feld("DeGrad") + QString::fromUtf8("°") + feld("DeMinuten") + '\'' + feld("DeSekunden");
}

}  // namespace

class EigeneObjekteTest : public QObject {
  Q_OBJECT

 private slots:
  void okFuegtEintragNeunHinzuUndErsetztIhn() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& liste = f->Element<QComboBox>("ObjektListe");
    auto& eigene = f->Element<TFormEigene>("FormEigene");
    auto& name = eigene.findChild<QLineEdit*>(QStringLiteral("Name"))[0];
    auto& ok = eigene.findChild<QPushButton*>(QStringLiteral("OkKnopf"))[0];
    QCOMPARE(liste.count(), Nummer(Objekt::Eigenes));
    QCOMPARE(name.text(), QStringLiteral("-Eigene-"));

    for (const QString& objekt : {QStringLiteral("M 31"), QStringLiteral("M 42")}) {
      f->Vergessen();
      eigene.open();
      name.setText(objekt);
      ok.click();
      QVERIFY(!eigene.isVisible());
      QCOMPARE(liste.count(), Nummer(Objekt::Eigenes) + 1);
      QCOMPARE(liste.itemText(Nummer(Objekt::Eigenes)), objekt);
      QCOMPARE(liste.currentIndex(), Nummer(Objekt::Eigenes));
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
    QCOMPARE(liste.itemText(Nummer(Objekt::Eigenes)), QStringLiteral("M 42"));

    // The entry stays for the run: choosing it again computes the object again.
    liste.setCurrentIndex(3);
    f->Vergessen();
    liste.setCurrentIndex(Nummer(Objekt::Eigenes));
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
    auto& eigene = f->Element<TFormEigene>("FormEigene");
    auto& katalog = f->Element<TFormObjLaden>("FormObjLaden");
    auto& liste = katalog.findChild<QListWidget*>(QStringLiteral("ObjektListe"))[0];
    auto& laden = katalog.findChild<QPushButton*>(QStringLiteral("LadenKnopf"))[0];
    const auto feld = [&](const char* n) { return eigene.findChild<QLineEdit*>(QString::fromLatin1(n))->text(); };

    QCOMPARE(liste.count(), 3);
    QCOMPARE(liste.item(2)->text(), QStringLiteral("Schöner Stern"));
    QVERIFY(!laden.isEnabled());  // nothing selected yet

    // "Abbruch" closes the catalogue without a choice.
    katalog.open();
    katalog.findChild<QPushButton*>(QStringLiteral("AbbruchKnopf"))->click();
    QVERIFY(!katalog.isVisible());
    QCOMPARE(feld("Name"), QStringLiteral("-Eigene-"));

    // "Laden" in the entry dialog opens the catalogue modally; its "Laden" takes the entry.
    eigene.open();
    bool modal = false;
    QTimer::singleShot(0, [&] {
      modal = QApplication::activeModalWidget() == &katalog;
      liste.setCurrentRow(1);
      if (laden.isEnabled()) laden.click();
    });
    eigene.findChild<QPushButton*>(QStringLiteral("LadenKnopf"))->click();
    QVERIFY(modal);
    QVERIFY(!katalog.isVisible());
    QVERIFY(eigene.isVisible());
    QCOMPARE(feld("Name"), QStringLiteral("Orionnebel M 42"));
    QCOMPARE(Koordinaten(eigene), QStringLiteral("05:35:17 -05°23'28"));
    QVERIFY(f->meldungen.isEmpty());

    // An entry without coordinates leaves none behind from the one before, and says so.
    liste.setCurrentRow(2);
    laden.click();
    QCOMPARE(feld("Name"), QStringLiteral("Schöner Stern"));
    QCOMPARE(Koordinaten(eigene), QStringLiteral(":: +°'"));
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY2(f->meldungen[0].startsWith(
                 QString::fromUtf8("Die Rektaszension von „Schöner Stern“ im Katalog ist ungültig")),
             qPrintable(f->meldungen[0]));
    eigene.close();
  }

  // Chosen from the catalogue and confirmed, the object is charted from its coordinates: M 42
  // crosses the meridian of Berlin at 22:55 MEZ on 1 January 2001 (from the sidereal time; the
  // placeholder of an object without coordinates would at 22:00).
  void katalogobjektAusSeinenKoordinaten() {
    Jahresordner ordner{2001};
    ordner.Schreiben("OBJEKTE.TXT", Zeilen({"M 31", "00 42 44", "+41 16 09", "M 42", "05 35 17", "-05 23 28"}));
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& eigene = f->Element<TFormEigene>("FormEigene");
    auto& katalog = f->Element<TFormObjLaden>("FormObjLaden");
    katalog.findChild<QListWidget*>()->setCurrentRow(1);
    katalog.findChild<QPushButton*>(QStringLiteral("LadenKnopf"))->click();
    f->Vergessen();
    eigene.open();
    eigene.findChild<QPushButton*>(QStringLiteral("OkKnopf"))->click();
    QVERIFY(!eigene.isVisible());
    QVERIFY(f->Bereit());
    QVERIFY(f->meldungen.isEmpty());

    const Planetenmodell& modell = f->Modell();
    QVERIFY(modell.Objekt() == Objekt::Eigenes);
    QCOMPARE(modell.Art().Name(), std::string("M 42"));
    const auto* fix = dynamic_cast<const Fixobjekt*>(&modell.Art());
    QVERIFY(fix);
    QCOMPARE(fix->Ort().Rektaszension, 5 + 35 / 60.0 + 17 / 3600.0);
    QCOMPARE(fix->Ort().Deklination, -(5 + 23 / 60.0 + 28 / 3600.0));
    const double meridian = modell.Tabellen().Planet[1].Zeit(PlanetTag::Meridian);
    QVERIFY2(std::abs(meridian - (22 + 55 / 60.0)) < 2 / 60.0, qPrintable(QString::number(meridian)));
  }

  // Wrong or missing digits: a message saying what is wrong, the dialog stays open, the main
  // window stays as it was.
  void falscheKoordinaten_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");  // its beginning
    QTest::newRow("24 h") << "RaStunden" << "24" << "Die Rektaszension 24:00:00 ist ungültig";
    QTest::newRow("60 s") << "RaSekunden" << "60" << "Die Rektaszension 00:00:60 ist ungültig";
    QTest::newRow("über 90°") << "DeMinuten" << "01" << "Die Deklination +90°01'00\" ist ungültig";
    QTest::newRow("leer") << "DeSekunden" << "" << "Die Deklination +90°00'__\" ist unvollständig";
  }

  void falscheKoordinaten() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& eigene = f->Element<TFormEigene>("FormEigene");
    eigene.findChild<QLineEdit*>(QStringLiteral("DeGrad"))->setText(QStringLiteral("90"));  // the edge itself is valid
    eigene.findChild<QLineEdit*>(feld)->setText(text);
    f->Vergessen();
    eigene.open();
    eigene.findChild<QPushButton*>(QStringLiteral("OkKnopf"))->click();
    QVERIFY(eigene.isVisible());
    eigene.close();
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY2(f->meldungen[0].startsWith(meldung), qPrintable(f->meldungen[0]));
    QCOMPARE(f->Element<QComboBox>("ObjektListe").count(), Nummer(Objekt::Eigenes));
    QVERIFY(f->status.isEmpty());
  }

  void ohneKatalogBleibtDieListeLeer() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& katalog = f->Element<TFormObjLaden>("FormObjLaden");
    QCOMPARE(katalog.findChild<QListWidget*>()->count(), 0);
    QVERIFY(!katalog.findChild<QPushButton*>(QStringLiteral("LadenKnopf"))->isEnabled());
    QVERIFY(f->meldungen.isEmpty());
  }

 private:
  Zuhause zuhause_;  // the user's settings stay untouched
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::EigeneObjekteTest)
#include "eigene_objekte_test.moc"
