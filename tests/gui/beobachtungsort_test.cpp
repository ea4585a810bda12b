// The window on its own: the site dialog at the first start, years made in the data folder for
// the site of the settings file, made again for another site, the working folder's file first,
// a data folder that cannot be made, closing while a year is made, the keyboard year field,
// and the dialog's fields read as people write them.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <fstream>
#include <sstream>

#include "app/qt/ortsangaben.h"
#include "app/qt/ortsliste.h"
#include "ephem/jahr_erzeugen.h"
#include "sky/winkel.h"
#include "tests/gui/pruef_fenster.h"
#include "tests/support/testdateien.h"

namespace velmora::test {
namespace {

constexpr int kJahr = 2001;
constexpr const char* kBerlinEinstellungen = "[Ort]\nName=Berlin\nBreite=\"52,52\"\nLaenge=13.4\nHoehe=34\n";


std::string ZweiteZeile(const std::filesystem::path& pfad) {
  std::istringstream zeilen(Inhalt(pfad));
  std::string zeile;
  std::getline(zeilen, zeile);
  std::getline(zeilen, zeile);
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}

ephem::Auftrag Auftrag(double breite, double laenge, double hoehe, const char* name,
                       const char* grs = ephem::kGrsVorgabe) {
  ephem::Auftrag a;
  a.Jahr = kJahr;
  a.Ort.Breite = breite;
  a.Ort.Laenge = laenge;
  a.Ort.Hoehe = hoehe;
  a.Ort.Name = name;
  a.GrsText = grs;
  return a;
}

QLineEdit& Feld(TFormOrt& dialog, const char* name) {
  return *dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton& OkKnopf(TFormOrt& dialog) {
  for (QPushButton* knopf : dialog.findChildren<QPushButton*>())
    if (knopf->text() == QStringLiteral("OK")) return *knopf;
  qFatal("Kein OK");
}

// Searches `stadt` in the dialog's list, takes the first hit and closes with OK.
std::function<void(TFormOrt&)> Waehlen(const QString& stadt) {
  return [stadt](TFormOrt& dialog) {
    Feld(dialog, "OrtSuche").setText(stadt);
    auto* liste = dialog.findChild<QListWidget*>(QStringLiteral("OrtListe"));
    for (int i = 0; i < liste->count(); ++i)
      if (!liste->item(i)->isHidden()) {
        liste->setCurrentRow(i);
        break;
      }
    OkKnopf(dialog).click();
  };
}

std::size_t DateienIn(const std::filesystem::path& ordner) {
  std::error_code fehler;
  std::size_t n = 0;
  for (auto it = std::filesystem::directory_iterator(ordner, fehler); !fehler && it != std::filesystem::directory_iterator();
       it.increment(fehler))
    ++n;
  return n;
}

}  // namespace

class BeobachtungsortTest : public QObject {
  Q_OBJECT

 private slots:
  // In an empty folder with a fresh home the site dialog comes first; with "Hamburg" chosen the
  // year is made in the data folder, byte for byte what the generator makes for Hamburg, and
  // shown; the settings file keeps the site.
  void ersterStartMitHamburg() {
    Zuhause zuhause;
    TempVerzeichnis leer;
    PruefFenster f(leer.Pfad(), kJahr);
    f.ortAntwort = Waehlen(QStringLiteral("Hamburg"));
    f.show();
    QVERIFY(QTest::qWaitFor([&] { return f.Bereit(); }, 20000));
    QCOMPARE(f.ortDialoge, 1);
    QCOMPARE(f.wartenBeimOrtDialog, QList<bool>({false}));
    QVERIFY2(f.meldungen.isEmpty(), qPrintable(f.meldungen.join('\n')));
    QVERIFY(f.Element<QLineEdit>("OrtFeld").text().startsWith(QStringLiteral("Hamburg")));
    QCOMPARE(DateienIn(leer.Pfad()), 0u);  // nothing written into the working folder

    const auto datei = zuhause.Daten() / "_2001.txt";
    QCOMPARE(f.Modell().Datei(), datei);
    TempVerzeichnis vergleich;
    QVERIFY(ephem::JahresdateiErzeugen(Auftrag(53.55, 9.99, 6, "Hamburg"), vergleich / "_2001.txt", false));
    QVERIFY(Inhalt(datei) == Inhalt(vergleich / "_2001.txt"));
    QVERIFY(f.Modell().Tabellen().Sonne.Anzahl() > 300);

    const std::string einstellungen = Inhalt(zuhause.Einstellungen());
    QVERIFY(einstellungen.find("Name=Hamburg") != std::string::npos);
    QVERIFY(einstellungen.find("[GRF]") == std::string::npos);  // the default stays the generator's
  }

  // Without a site the dialog, cancelled, leaves the missing-file message naming the year, both
  // folders and both ways out, with no wait box behind it. A year arrow brings one message for
  // the new year and no dialog.
  void ersterStartAbgebrochen() {
    Zuhause zuhause;
    TempVerzeichnis leer;
    auto f = Gestartet(leer.Pfad(), kJahr);
    QVERIFY(f->Bereit());
    QCOMPARE(f->ortDialoge, 1);
    QCOMPARE(f->meldungen.size(), 1);
    for (const QString& teil : {QStringLiteral("_2001.txt für 2001 nicht gefunden"), QString::fromStdString(leer.Pfad().string()),
                                QString::fromStdString(zuhause.Daten().string()), QString::fromUtf8("Beobachtungsort…"),
                                QStringLiteral("velmora-ephem")})
      QVERIFY2(f->meldungen[0].contains(teil), qPrintable(teil));
    QCOMPARE(f->wartenBeiMeldung, QList<bool>({false}));
    QVERIFY(!f->WartenSichtbar());

    f->Vergessen();
    QTest::mouseClick(f->Element<QWidget>("JahrPfeile").findChild<QToolButton*>(QStringLiteral("Auf")), Qt::LeftButton);
    QVERIFY(f->Bereit());
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY(f->meldungen[0].contains(QStringLiteral("_2002.txt für 2002 nicht gefunden")));
    QCOMPARE(f->ortDialoge, 0);
  }

  // A site written by hand (a comma in the latitude) makes the year; another site from the menu
  // makes it again, and a file made for other settings is replaced at the next start.
  void ortImEinstellungsdateiUndOrtswechsel() {
    Zuhause zuhause;
    zuhause.Einstellen(kBerlinEinstellungen);
    TempVerzeichnis leer;
    const auto datei = zuhause.Daten() / "_2001.txt";
    {
      auto f = Gestartet(leer.Pfad(), kJahr);
      QVERIFY(f->Bereit());
      QCOMPARE(f->ortDialoge, 0);
      QVERIFY(f->meldungen.isEmpty());
      QCOMPARE(ZweiteZeile(datei), ephem::Einstellungszeile(Auftrag(52.52, 13.4, 34, "Berlin")));

      f->Vergessen();
      f->ortAntwort = Waehlen(QStringLiteral("Wien"));
      f->Element<QPushButton>("OrtKnopf").click();
      QVERIFY(QTest::qWaitFor([&] { return f->Bereit(); }, 20000));
      QCOMPARE(f->ortDialoge, 1);
      QCOMPARE(f->status.front(), QStringLiteral("Anderer Beobachtungsort wurde ausgewählt."));
      QVERIFY(f->Element<QLineEdit>("OrtFeld").text().startsWith(QStringLiteral("Wien")));
      QVERIFY(ZweiteZeile(datei).find("--name \"Wien\"") != std::string::npos);
    }
    zuhause.Einstellen(std::string(kBerlinEinstellungen) + "[GRF]\nLaenge=40\n");
    auto f = Gestartet(leer.Pfad(), kJahr);
    QVERIFY(f->Bereit());
    QCOMPARE(ZweiteZeile(datei), ephem::Einstellungszeile(Auftrag(52.52, 13.4, 34, "Berlin", "40@2022-11-01+2.0")));
  }

  // The working folder's file wins over the site and is never written; the data folder stays.
  void arbeitsordnerGewinnt() {
    Zuhause zuhause;
    zuhause.Einstellen(kBerlinEinstellungen + std::string("[GRF]\nDrift=-1.5\n"));
    Jahresordner ordner{kJahr};
    const auto vorher = std::filesystem::last_write_time(ordner / "_2001.txt");
    auto f = Gestartet(ordner.Pfad(), kJahr);
    QVERIFY(f->Bereit());
    QVERIFY(f->meldungen.isEmpty());
    QCOMPARE(f->Element<QLineEdit>("OrtFeld").text(), QStringLiteral("Berlin (52°31' N, 13°24' O)"));
    QVERIFY(Inhalt(ordner / "_2001.txt") == Inhalt(kJahresdatei));
    QCOMPARE(std::filesystem::last_write_time(ordner / "_2001.txt"), vorher);
    QVERIFY(!std::filesystem::exists(zuhause.Daten()));
  }

  // A data folder below a regular file cannot be made: one German message naming it, empty
  // charts, and a window that goes on working.
  void datenordnerNichtBeschreibbar() {
    Zuhause zuhause;
    zuhause.Einstellen(kBerlinEinstellungen);
    const auto datei = zuhause.Schreiben("eine-datei", "x");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((datei / "daten").string()));
    TempVerzeichnis leer;
    auto f = Gestartet(leer.Pfad(), kJahr);
    QVERIFY(f->Bereit());
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY2(f->meldungen[0].contains(QString::fromStdString((datei / "daten" / "velmora").string())),
             qPrintable(f->meldungen[0]));
    QVERIFY(f->meldungen[0].contains(QStringLiteral("kann nicht angelegt werden")));
    QCOMPARE(f->Modell().Tabellen().Sonne.Anzahl(), 0);
    QCOMPARE(f->Element<QLineEdit>("OrtFeld").text(), QString());
    f->Vergessen();
    QTest::mouseClick(&f->Werkzeugknopf("ZeitskalaAktion"), Qt::LeftButton);
    QVERIFY(f->Bereit());
  }

  // Closing the window while a year is made cancels it: no file, no temporary file, no crash.
  void schliessenWaehrendErzeugung() {
    Zuhause zuhause;
    zuhause.Einstellen(kBerlinEinstellungen);
    TempVerzeichnis leer;
    auto f = std::make_unique<PruefFenster>(leer.Pfad(), kJahr);
    f->show();
    QVERIFY(QTest::qWaitFor([&] { return f->WartenSichtbar(); }, 5000));
    f->close();
    f.reset();
    QCOMPARE(DateienIn(zuhause.Daten()), 0u);
  }

  // Up and Down step a year, PgUp and PgDn ten, within 1997..2100; a typed year goes there with
  // Enter, one outside the range does not.
  void jahresfeldNimmtDieTastatur() {
    Zuhause zuhause;
    Jahresordner ordner{1997, 1998, 2007, 2100};
    auto f = Gestartet(ordner.Pfad(), 1997);
    auto& feld = f->Element<QLineEdit>("JahrFeld");
    feld.setFocus();
    const struct {
      std::function<void()> taste;
      int jahr;
    } schritte[] = {
        {[&] { QTest::keyClick(&feld, Qt::Key_Down); }, 1997},
        {[&] { QTest::keyClick(&feld, Qt::Key_Up); }, 1998},
        {[&] { QTest::keyClick(&feld, Qt::Key_PageDown); }, 1997},
        {[&] { QTest::keyClick(&feld, Qt::Key_PageUp); }, 2007},
        {[&] { feld.selectAll(); QTest::keyClicks(&feld, QStringLiteral("2100")); QTest::keyClick(&feld, Qt::Key_Return); }, 2100},
        {[&] { QTest::keyClick(&feld, Qt::Key_PageUp); }, 2100},
        {[&] { feld.selectAll(); QTest::keyClicks(&feld, QStringLiteral("2150")); QTest::keyClick(&feld, Qt::Key_Return); }, 2100},
    };
    for (const auto& s : schritte) {
      s.taste();
      QCOMPARE(feld.text(), QString::number(s.jahr));
      QCOMPARE(f->Modell().Jahr(), s.jahr);
      QVERIFY(f->meldungen.isEmpty());
    }
  }

  // The latitude and longitude fields take what WinkelLesen takes and refuse what it refuses,
  // with its reason shown; OK follows.
  void winkelWieDieWerkzeuge_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<double>("grad");
    QTest::newRow("Punkt") << "OrtBreite" << "52.52" << true << 52.52;
    QTest::newRow("Komma") << "OrtBreite" << "52,52" << true << 52.52;
    QTest::newRow("Grad Minuten N") << "OrtBreite" << "52°31' N" << true << 52 + 31 / 60.0;
    QTest::newRow("Süden") << "OrtBreite" << "S 33.9" << true << -33.9;
    QTest::newRow("Minus") << "OrtBreite" << "-33.9" << true << -33.9;
    QTest::newRow("Ost O") << "OrtLaenge" << "13°24' O" << true << 13.4;
    QTest::newRow("Ost E") << "OrtLaenge" << "13°24' E" << true << 13.4;
    QTest::newRow("Westen") << "OrtLaenge" << "3.2 W" << true << -3.2;
    QTest::newRow("Breite über 90") << "OrtBreite" << "91" << false << 0.0;
    QTest::newRow("Länge mit N") << "OrtLaenge" << "13 N" << false << 0.0;
    QTest::newRow("kein Winkel") << "OrtBreite" << "abc" << false << 0.0;
    QTest::newRow("leer") << "OrtLaenge" << "" << false << 0.0;
  }

  void winkelWieDieWerkzeuge() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(bool, gueltig);
    QFETCH(double, grad);
    TFormOrt dialog;
    Einstellungen e;
    e.Ort = ephem::Standort{52.52, 13.4, 34, "Berlin"};
    dialog.Setzen(e);
    Feld(dialog, feld.toLatin1().constData()).setText(text);
    const auto erwartet = WinkelLesen(text.toStdString(), feld == "OrtBreite" ? Achse::Breite : Achse::Laenge);
    QCOMPARE(erwartet.Ok(), gueltig);
    QCOMPARE(OkKnopf(dialog).isEnabled(), gueltig);
    auto* fehler = dialog.findChild<QLabel*>(QStringLiteral("OrtFehler"));
    if (!gueltig) {
      QCOMPARE(fehler->text(), QString::fromStdString(erwartet.Meldung()));
      return;
    }
    QVERIFY(fehler->text().isEmpty());
    const auto ort = dialog.Eingabe().Ort;
    QVERIFY(ort);
    QCOMPARE(feld == "OrtBreite" ? ort->Breite : ort->Laenge, grad);
  }

  // Every town of the list fills valid fields; wrong GRS entries are refused one by one.
  void ortslisteUndGrf() {
    TFormOrt dialog;
    auto* liste = dialog.findChild<QListWidget*>(QStringLiteral("OrtListe"));
    QCOMPARE(static_cast<std::size_t>(liste->count()), Ortsliste().size());
    for (int i = 0; i < liste->count(); ++i) {
      liste->setCurrentRow(i);
      QVERIFY2(OkKnopf(dialog).isEnabled(), qPrintable(liste->item(i)->text()));
    }
    for (const auto& [name, text] : {std::pair{"GrfLaenge", "361"}, {"GrfDatum", "2023-04-31"}, {"GrfDatum", "1.11.2022"},
                                     {"GrfDrift", "10.5"}, {"OrtHoehe", "9001"}, {"OrtName", "Łódź"}}) {
      QLineEdit& feld = Feld(dialog, name);
      const QString vorher = feld.text();
      feld.setText(QString::fromUtf8(text));
      QVERIFY2(!OkKnopf(dialog).isEnabled(), text);
      QVERIFY(!feld.toolTip().isEmpty());
      feld.setText(vorher);
      QVERIFY(OkKnopf(dialog).isEnabled());
    }
  }
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::BeobachtungsortTest)
#include "beobachtungsort_test.moc"
