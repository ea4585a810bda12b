// The main window driven as a user drives it: start-up, year arrows, object, month and time
// scale, the tabs, the legend and the menu, each checked by what the window shows and by the
// status texts of the sequence it ran.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <QToolButton>
#include <QToolBar>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/ereignisliste.h"
#include "app/qt/diagrammbild.h"
#include "import/leser.h"
#include "sky/objekte.h"
#include "tests/app/qt/pruef_fenster.h"
#include "tests/support/stille_oberflaeche.h"

namespace velmora::test {
namespace {

const QString kBerlin = QStringLiteral("Berlin (52°31' N, 13°24' O)");

QByteArray Datei(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  return QByteArray::fromStdString(inhalt.str());
}

std::vector<QImage> Charts(PruefFenster& f) {
  std::vector<QImage> bilder;
  for (const char* name : {"SichtbarkeitBild", "LeuchtkraftBild", "DurchmesserBild", "ElongationBild", "BeleuchtetBild",
                           "EntfernungBild"})
    bilder.push_back(f.Element<Diagrammbild>(name).grab().toImage());
  return bilder;
}

}  // namespace

class HauptfensterTest : public QObject {
  Q_OBJECT

 private slots:
  void start_data() {
    QTest::addColumn<int>("startjahr");
    QTest::addColumn<QByteArray>("inhalt");  // of the year file; empty: no file
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QStringList>("meldungen");  // a part of each message, in order

    const QByteArray gueltig = Datei(kJahresdatei);
    QByteArray falschesDatum = gueltig;
    falschesDatum.replace("02.01.2001\t11:45", "02.13.2001\t11:45");
    QTest::newRow("gültige Jahresdatei") << 2001 << gueltig << 2001 << kBerlin << QStringList();
    QTest::newRow("keine Jahresdatei") << 2001 << QByteArray() << 2001 << QString()
                                       << QStringList(QStringLiteral("_2001.txt für 2001 nicht gefunden"));
    QTest::newRow("falsches Datum") << 2001 << falschesDatum << 2001 << kBerlin
                                    << QStringList({QStringLiteral("Zeile 375: ungültiges Datum „02.13.2001“"),
                                                    QStringLiteral("-MOND-: nur 1 von 365 Tagen")});
    QTest::newRow("Startjahr nach 2100") << 2150 << QByteArray(gueltig).replace(".2001", ".2100") << 2100
                                         << kBerlin << QStringList();
  }

  // The wait notice stands through the start-up and is gone at "Bereit."; a message about a
  // missing or faulty year file never has it behind it. Without a site and without a file the
  // dialog "Beobachtungsort" comes first (here cancelled).
  void start() {
    QFETCH(int, startjahr);
    QFETCH(QByteArray, inhalt);
    QFETCH(int, jahr);
    QFETCH(QString, ort);
    QFETCH(QStringList, meldungen);
    TempVerzeichnis ordner;
    if (!inhalt.isEmpty()) ordner.Schreiben("_" + std::to_string(jahr) + ".txt", inhalt.toStdString());

    auto f = Gestartet(ordner.Pfad(), startjahr);
    QVERIFY(f->Bereit());
    QCOMPARE(f->status, Liste(Startfolge()));
    QVERIFY(f->wartenSichtbar.front());
    QVERIFY(std::is_sorted(f->wartenSichtbar.rbegin(), f->wartenSichtbar.rend()));  // once gone, gone
    QVERIFY(!f->wartenSichtbar.back());
    QVERIFY(!f->WartenSichtbar());
    QCOMPARE(f->wartenBeiMeldung, QList<bool>(meldungen.size(), false));
    QCOMPARE(f->ortDialoge, inhalt.isEmpty() ? 1 : 0);
    QCOMPARE(f->Element<QLineEdit>("JahrFeld").text(), QString::number(jahr));
    QCOMPARE(f->Element<QLineEdit>("OrtFeld").text(), ort);
    QCOMPARE(f->meldungen.size(), meldungen.size());
    for (qsizetype i = 0; i < meldungen.size(); ++i) QVERIFY2(f->meldungen[i].contains(meldungen[i]), qPrintable(f->meldungen[i]));
    QCOMPARE(f->fehlerSymbole, QList<bool>(meldungen.size(), false));
  }

  void jahrespfeile_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("pfeil");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("dateiFehlt");
    QTest::newRow("2100 aufwärts") << 2100 << "Auf" << 2100 << false;
    QTest::newRow("1997 abwärts") << 1997 << "Ab" << 1997 << false;
    QTest::newRow("2100 abwärts") << 2100 << "Ab" << 2099 << false;
    QTest::newRow("1997 aufwärts, keine Datei für 1998") << 1997 << "Auf" << 1998 << true;
  }

  // At either end of the range an arrow changes nothing and runs nothing; otherwise the year
  // change reloads sun, Moon and object. A missing year file is reported once, the location
  // stays, and the window goes on working.
  void jahrespfeile() {
    QFETCH(int, start);
    QFETCH(QString, pfeil);
    QFETCH(int, jahr);
    QFETCH(bool, dateiFehlt);
    Jahresordner ordner{1997, 2099, 2100};
    auto f = Gestartet(ordner.Pfad(), start);
    QVERIFY(f->Bereit());
    f->Vergessen();

    auto& pfeile = f->Element<QWidget>("JahrPfeile");
    QTest::mouseClick(pfeile.findChild<QToolButton*>(pfeil), Qt::LeftButton);
    QCOMPARE(f->Element<QLineEdit>("JahrFeld").text(), QString::number(jahr));
    if (jahr == start) {
      QVERIFY(f->status.isEmpty());
      QVERIFY(f->meldungen.isEmpty());
      return;
    }
    QCOMPARE(f->status, Liste(Neuberechnung(kJahrGewaehlt, Und(kSonneUndMond, {kPlanetLesen}))));
    QVERIFY(f->Bereit());
    QCOMPARE(f->Element<QLineEdit>("OrtFeld").text(), kBerlin);
    if (!dateiFehlt) {
      QVERIFY(f->meldungen.isEmpty());
      return;
    }
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY(f->meldungen[0].contains(QStringLiteral("_1998.txt für 1998 nicht gefunden")));
    QCOMPARE(f->fehlerSymbole, QList<bool>({false}));
    QCOMPARE(f->ortDialoge, 0);  // asked for at the first start only

    f->Vergessen();
    QTest::mouseClick(pfeile.findChild<QToolButton*>(QStringLiteral("Ab")), Qt::LeftButton);
    QCOMPARE(f->Element<QLineEdit>("JahrFeld").text(), QString::number(start));
    QVERIFY(f->Bereit());
    QVERIFY(f->meldungen.isEmpty());
  }

  // The events' true moments are found behind the window's back, once per year, and the value
  // charts shown then mark them as a model that had them from the start draws them; the status
  // line is left as the last sequence left it.
  void wahreMomenteHinterher() {
    Jahresordner ordner{2001, 2002};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Element<QComboBox>("ObjektListe").setCurrentIndex(Nummer(Objekt::Erdmond));
    const auto da = [&] {
      const auto w = f->Modell().Jahresereignisse();
      return w && w->JahrAnfang == f->Modell().Zeitraum().JahrAnfang;
    };
    QVERIFY(QTest::qWaitFor(da, 20000));
    f->Vergessen();
    QTest::mouseClick(f->Element<QWidget>("JahrPfeile").findChild<QToolButton*>(QStringLiteral("Auf")),
                      Qt::LeftButton);
    QVERIFY(f->Bereit());
    const QStringList status = f->status;
    QVERIFY(QTest::qWaitFor(da, 20000));
    QCOMPARE(f->status, status);

    test::StilleOberflaeche still;
    Planetenmodell frisch(still, f->Modell().Beschriftung(), ordner.Pfad());
    frisch.ObjektSetzen(Objekt::Erdmond);
    frisch.JahresereignisseSetzen(f->Modell().Jahresereignisse());
    frisch.Starten(2002);
    const auto pixel = [](const Bitmap& b) {
      return std::vector<Farbe>(b.Daten(), b.Daten() + static_cast<std::ptrdiff_t>(b.Breite()) * b.Hoehe());
    };
    for (const Diagramm d : kAlleDiagramme)
      QVERIFY(pixel(f->Modell().Bitmap(d)) == pixel(frisch.Bitmap(d)));
  }

  // Another object reads its own section only: sun and Moon of the year stay loaded.
  void objektwechselLiestNurDasObjekt() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Vergessen();
    f->Element<QComboBox>("ObjektListe").setCurrentIndex(Nummer(Objekt::Jupiter));
    QCOMPARE(f->status, Liste(Neuberechnung(kObjektGewaehlt, {kPlanetLesen})));
    QVERIFY(f->Bereit());
    QVERIFY(f->meldungen.isEmpty());
  }

  // A month redraws the visibility chart alone; the value charts keep the whole year.
  void monatZeichnetNurDieSichtbarkeit() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Element<QComboBox>("ObjektListe").setCurrentIndex(Nummer(Objekt::Jupiter));
    const auto vorher = Charts(*f);
    f->Vergessen();

    f->Element<QComboBox>("MonatListe").setCurrentIndex(1);
    QCOMPARE(f->status,
             Liste(Neuzeichnung(kMonatGewaehlt, Und(Und(kSichtbarJahr, kJupiterMonat), {kMondphasen}))));
    QVERIFY(f->Bereit());
    const auto nachher = Charts(*f);
    QVERIFY(nachher[0] != vorher[0]);
    for (std::size_t c = 1; c < nachher.size(); ++c) QVERIFY(nachher[c] == vorher[c]);
  }

  // Each tool-bar button shows its command's action at the place of the design, with its
  // caption and hint; a command the menu offers too is the same action there.
  void werkzeugleisteWieEntworfen() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    const struct {
      const char* aktion;
      const char* text;
      const char* hinweis;
      int links;
      const char* menuepunkt;  // nullptr: in the tool bar only
    } knoepfe[] = {
        {"EigenesObjektAktion", "Eigene Objekte", "Daten für eigene Objekte anzeigen", 8, "Eigenes Objekt"},
        {"DruckenAktion", "Drucken", "Drucken des aktuellen Diagramms", 112, "Drucken"},
        {"ZeitskalaAktion", "MEZ/MESZ", "Umschalten der Zeitzone (MESZ - MEZ - UT)", 216, nullptr},
        {"SpeichernAktion", "Speichern unter…", "Die Diagramme als PNG-Bilder, PDF-Dokument oder SVG-Zeichnungen speichern",
         320, "Speichern unter…"},
        {"LegendeModalAktion", "Legende", "Anzeige der Diagramm-Legende", 672, nullptr},
        {"BeendenAktion", "Ende", "Beenden des Programms", 776, "Beenden"},
    };
    const QWidget* zentrale = f->centralWidget();
    for (const auto& k : knoepfe) {
      const QToolButton& knopf = f->Werkzeugknopf(k.aktion);
      QVERIFY2(knopf.isVisible(), k.aktion);
      QCOMPARE(knopf.text(), QString::fromUtf8(k.text));
      QCOMPARE(knopf.toolTip(), QString::fromUtf8(k.hinweis));
      QCOMPARE(QRect(knopf.mapTo(zentrale, QPoint(0, 0)), knopf.size()), QRect(k.links, 8, 89, 17));
      QCOMPARE(knopf.focusPolicy(), Qt::NoFocus);
      if (k.menuepunkt) QCOMPARE(Menuepunkt(*f, QString::fromUtf8(k.menuepunkt)), knopf.defaultAction());
    }
  }

  void zeitskalaLaeuftImKreis() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& knopf = f->Werkzeugknopf("ZeitskalaAktion");
    QCOMPARE(knopf.text(), QStringLiteral("MEZ/MESZ"));
    for (const char* beschriftung : {"MEZ", "UT", "MEZ/MESZ"}) {
      f->Vergessen();
      QTest::mouseClick(&knopf, Qt::LeftButton);
      QCOMPARE(knopf.text(), QString::fromLatin1(beschriftung));
      QCOMPARE(f->status, Liste(Neuzeichnung(kZeitskalaGewaehlt)));
      QVERIFY(f->Bereit());
    }
  }

  // Only the visibility chart has a month range: elsewhere the field "Jahr" beneath the month
  // list is what the user sees at its place.
  void monatslisteNurAufSichtbarkeit() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& karten = f->Element<QTabWidget>("RegisterKarten");
    auto& monat = f->Element<QComboBox>("MonatListe");
    auto& ganzesJahr = f->Element<QLineEdit>("GanzesJahrFeld");
    QCOMPARE(ganzesJahr.text(), QStringLiteral("Jahr"));
    QVERIFY(ganzesJahr.isReadOnly());
    QWidget* zentrale = f->centralWidget();
    const QPoint mitte = monat.geometry().center();
    for (int tab = 0; tab < karten.count(); ++tab) {
      karten.setCurrentIndex(tab);
      QCOMPARE(monat.isVisible(), tab == 0);
      QWidget* sichtbar = zentrale->childAt(mitte);
      QVERIFY(sichtbar == &monat || monat.isAncestorOf(sichtbar) || (tab != 0 && sichtbar == &ganzesJahr));
    }
  }

  // F1 opens the legend without modality; the button opens it modally; never two legends.
  void legende() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& legende = f->Element<QDialog>("FormLegende");
    const auto offeneLegenden = [] {
      int n = 0;
      for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == "FormLegende" && w->isVisible();
      return n;
    };

    QTest::keyClick(f.get(), Qt::Key_F1);
    QVERIFY(legende.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // No line is cut at the dialog's edge, whatever its length.
    for (const QLabel* zeile : legende.findChildren<QLabel*>())
      QVERIFY2(legende.rect().contains(zeile->geometry()), qPrintable(zeile->text()));
    f->Vergessen();
    QTest::mouseClick(&f->Werkzeugknopf("ZeitskalaAktion"), Qt::LeftButton);  // still usable
    QVERIFY(f->Bereit());
    QTest::mouseClick(&f->Werkzeugknopf("LegendeModalAktion"), Qt::LeftButton);
    QTest::keyClick(f.get(), Qt::Key_F1);
    QCOMPARE(offeneLegenden(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    legende.findChild<QPushButton*>()->click();
    QVERIFY(!legende.isVisible());

    QWidget* modal = ModalGeoeffnet(
        [&] { QTest::mouseClick(&f->Werkzeugknopf("LegendeModalAktion"), Qt::LeftButton); });
    QCOMPARE(modal, &legende);
    QVERIFY(!legende.isVisible());
  }

  void menue_data() {
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("modal");
    QTest::newRow("Anleitung") << "Anleitung" << "FormAnltg" << true;
    QTest::newRow("Info") << "Info" << "AboutBox" << true;
    QTest::newRow("Legende") << "Legende" << "FormLegende" << false;
  }

  void menue() {
    QFETCH(QString, punkt);
    QFETCH(QString, dialog);
    QFETCH(bool, modal);
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    QAction* aktion = Menuepunkt(*f, punkt);
    QVERIFY(aktion);
    auto& fenster = f->Element<QDialog>(dialog.toLatin1().constData());
    QWidget* geoeffnet = ModalGeoeffnet([&] { aktion->trigger(); });
    if (modal) {
      QCOMPARE(geoeffnet, &fenster);
      QVERIFY(!fenster.isVisible());
    } else {
      QVERIFY(!geoeffnet);
      QVERIFY(fenster.isVisible());
    }
  }

  // Own objects, saving and printing are offered in the tool bar and the menu "Datei": each
  // entry is enabled and opens its dialog (the print dialog is answered by the test).
  void eigeneObjekteUndDruckenSindAngeboten() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& eigene = f->Element<QDialog>("FormEigene");
    f->Vergessen();
    QCOMPARE(ModalGeoeffnet([&] { QTest::mouseClick(&f->Werkzeugknopf("EigenesObjektAktion"), Qt::LeftButton); }),
             &eigene);
    QVERIFY(f->Modell().Objekt() == Objekt::Eigenes);  // its "OK" charted the object of the fields
    QCOMPARE(ModalGeoeffnet([&] { Menuepunkt(*f, QStringLiteral("Eigenes Objekt"))->trigger(); }), &eigene);
    QCOMPARE(ModalGeoeffnet([&] { Menuepunkt(*f, QString::fromUtf8("Speichern unter…"))->trigger(); }),
             &f->Element<QDialog>("FormSpeichern"));
    QTest::mouseClick(&f->Werkzeugknopf("DruckenAktion"), Qt::LeftButton);
    Menuepunkt(*f, QStringLiteral("Drucken"))->trigger();
    QCOMPARE(f->druckDialoge, 2);
    QVERIFY(f->meldungen.isEmpty());

    QStringList dateiMenue;  // the entries as the open menu shows them
    for (QAction* punkt : f->menuBar()->actions().front()->menu()->actions())
      if (punkt->isVisible() && !punkt->isSeparator())
        dateiMenue << punkt->text() + (punkt->isEnabled() ? QString() : QStringLiteral(" (grau)"));
    QCOMPARE(dateiMenue, QStringList({QString::fromUtf8("Beobachtungsort…"),
                                      QString::fromUtf8("Beobachtungsbedingungen…"), QStringLiteral("Eigenes Objekt"),
                                      QString::fromUtf8("Speichern unter…"), QStringLiteral("Drucken"),
                                      QStringLiteral("Beenden")}));
  }

 private:
  Zuhause zuhause_;  // no site set: the folders of year files decide
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::HauptfensterTest)
#include "hauptfenster_test.moc"
