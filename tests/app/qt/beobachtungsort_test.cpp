// The window on its own: the site dialog at the first start, years made in the data folder for
// the site of the settings file, made again for another site, the chosen site in every year
// beside the working folder's files and the way back to them, a hand-made file never written,
// a data folder that cannot be made, closing while a year is made, the keyboard year field,
// and the dialog's fields read as people write them.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <map>

#include "app/diagrammausgabe.h"
#include "app/einstellungen.h"
#include "app/jahreserzeugung.h"
#include "app/qt/ortsliste.h"
#include "ephem/jahr_erzeugen.h"
#include "import/kopfzeilen.h"
#include "sky/winkel.h"
#include "tests/app/qt/pruef_fenster.h"
#include "tests/support/testdateien.h"

namespace velmora::test {
namespace {

constexpr int kJahr = 2001;
constexpr const char* kBerlinEinstellungen = "[Ort]\nName=Berlin\nBreite=\"52,52\"\nLaenge=13.4\nHoehe=34\n";


ephem::Auftrag Auftrag(double breite, double laenge, double hoehe, const char* name,
                       const GrsAngabe& grs = kGrsVorgabe) {
  ephem::Auftrag a;
  a.Jahr = kJahr;
  a.Ort.Breite = breite;
  a.Ort.Laenge = laenge;
  a.Ort.Hoehe = hoehe;
  a.Ort.Name = name;
  a.Grs = grs;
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
      QCOMPARE(EinstellungszeileLesen(datei), ephem::Einstellungszeile(Auftrag(52.52, 13.4, 34, "Berlin")));

      f->Vergessen();
      f->ortAntwort = Waehlen(QStringLiteral("Wien"));
      f->Element<QPushButton>("OrtKnopf").click();
      QVERIFY(QTest::qWaitFor([&] { return f->Bereit(); }, 20000));
      QCOMPARE(f->ortDialoge, 1);
      QCOMPARE(f->status.front(), QStringLiteral("Anderer Beobachtungsort wurde ausgewählt."));
      QVERIFY(f->Element<QLineEdit>("OrtFeld").text().startsWith(QStringLiteral("Wien")));
      QVERIFY(EinstellungszeileLesen(datei).find("--name \"Wien\"") != std::string::npos);
    }
    zuhause.Einstellen(std::string(kBerlinEinstellungen) + "[GRF]\nLaenge=40\n");
    auto f = Gestartet(leer.Pfad(), kJahr);
    QVERIFY(f->Bereit());
    QCOMPARE(EinstellungszeileLesen(datei), ephem::Einstellungszeile(Auftrag(52.52, 13.4, 34, "Berlin", {40, 2022, 11, 1, 2.0})));
  }

  // A hand-made file in the working folder (another program's line 2) is shown while no site is
  // set, and the dialog opens with its location line's site and no way back it would not need.
  // With a site set the year is made in the data folder; the hand-made file is never written.
  void handgemachteDateiImArbeitsordner() {
    Zuhause zuhause;
    Jahresordner ordner{kJahr};
    const auto vorher = std::filesystem::last_write_time(ordner / "_2001.txt");
    const auto unberuehrt = [&] {
      return Inhalt(ordner / "_2001.txt") == Inhalt(kJahresdatei) &&
             std::filesystem::last_write_time(ordner / "_2001.txt") == vorher;
    };
    {
      auto f = Gestartet(ordner.Pfad(), kJahr);
      QVERIFY(f->Bereit());
      QCOMPARE(f->Element<QLineEdit>("OrtFeld").text(), QStringLiteral("Berlin (52°31' N, 13°24' O)"));
      QStringList felder;
      bool zurueckMoeglich = true;
      f->ortAntwort = [&](TFormOrt& dialog) {
        for (const char* name : {"OrtName", "OrtBreite", "OrtLaenge", "OrtHoehe"}) felder << Feld(dialog, name).text();
        zurueckMoeglich = dialog.findChild<QPushButton*>(QStringLiteral("OrtArbeitsordner"))->isEnabled();
        dialog.reject();
      };
      f->Element<QPushButton>("OrtKnopf").click();
      QCOMPARE(f->ortDialoge, 1);
      QCOMPARE(felder.front(), QStringLiteral("Berlin"));
      QVERIFY(std::abs(felder[1].toDouble() - (52 + 31 / 60.0)) < 1e-6);  // to the arc minute
      QCOMPARE(felder.back(), QStringLiteral("0"));
      QVERIFY(!zurueckMoeglich);
      QVERIFY(!std::filesystem::exists(zuhause.Daten()));
    }
    zuhause.Einstellen(kBerlinEinstellungen + std::string("[GRF]\nDrift=-1.5\n"));
    auto f = Gestartet(ordner.Pfad(), kJahr);
    QVERIFY(QTest::qWaitFor([&] { return f->Bereit(); }, 20000));
    QVERIFY(f->meldungen.isEmpty());
    QCOMPARE(f->Modell().Datei(), zuhause.Daten() / "_2001.txt");
    QCOMPARE(f->Element<QLineEdit>("OrtFeld").text(), QStringLiteral("Berlin (52°31' N, 13°24' O, 34 m)"));
    QVERIFY(unberuehrt());
  }

  // München in the settings, the shipped Berlin files of 2026 and 2027 in the working folder:
  // both years are München's, made in the data folder, and the working folder stays as it was.
  // The dialog opens with München; "Jahresdateien des Arbeitsordners verwenden" drops the site
  // from the settings and brings Berlin back, in every year; the dialog then offers Berlin's
  // exact settings from the file's line 2.
  void gewaehlterOrtInJedemJahr() {
    Zuhause zuhause;
    zuhause.Einstellen("[Ort]\nName=München\nBreite=48.14\nLaenge=11.58\nHoehe=519\n");
    TempVerzeichnis arbeit;
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> vorher;
    for (const char* name : {"_2026.txt", "_2027.txt"}) {
      std::filesystem::copy_file(std::filesystem::path(VELMORA_BEISPIELE) / name, arbeit / name);
      vorher[name] = {Inhalt(arbeit / name), std::filesystem::last_write_time(arbeit / name)};
    }
    const auto unberuehrt = [&] {
      std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> jetzt;
      for (const auto& eintrag : std::filesystem::directory_iterator(arbeit.Pfad()))
        jetzt[eintrag.path().filename().string()] = {Inhalt(eintrag.path()), eintrag.last_write_time()};
      return jetzt == vorher;
    };
    // What the window shows for `jahr`: the file, the Ort field and a page title.
    const auto zeigt = [](PruefFenster& f, const std::filesystem::path& datei, const char* ort) {
      const QString feld = f.Element<QLineEdit>("OrtFeld").text();
      const std::string titel = SeitentitelVon(f.Modell(), Diagramm::Leuchtkraft);
      return f.Modell().Datei() == datei && feld.startsWith(QString::fromUtf8(ort)) &&
             titel.find(ort) != std::string::npos && f.Modell().Tabellen().Sonne.Anzahl() > 300;
    };

    PruefFenster f(arbeit.Pfad(), 2026);
    f.show();
    QVERIFY(QTest::qWaitFor([&] { return f.Bereit(); }, 60000));
    QVERIFY2(f.meldungen.isEmpty(), qPrintable(f.meldungen.join('\n')));
    QVERIFY(zeigt(f, zuhause.Daten() / "_2026.txt", "München"));
    QVERIFY(EinstellungszeileLesen(zuhause.Daten() / "_2026.txt").find("--name \"M\xFCnchen\"") != std::string::npos);

    f.Vergessen();
    QTest::mouseClick(f.Element<QWidget>("JahrPfeile").findChild<QToolButton*>(QStringLiteral("Auf")), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return f.Bereit(); }, 60000));
    QVERIFY(f.meldungen.isEmpty());
    QCOMPARE(f.Modell().Jahr(), 2027);
    QVERIFY(zeigt(f, zuhause.Daten() / "_2027.txt", "München"));
    QVERIFY(unberuehrt());

    QStringList namen;
    bool zurueckMoeglich = false;
    f.Vergessen();
    f.ortAntwort = [&](TFormOrt& dialog) {
      namen << Feld(dialog, "OrtName").text();
      zurueckMoeglich = dialog.findChild<QPushButton*>(QStringLiteral("OrtArbeitsordner"))->isEnabled();
      dialog.findChild<QPushButton*>(QStringLiteral("OrtArbeitsordner"))->click();
    };
    f.Element<QPushButton>("OrtKnopf").click();
    QVERIFY(f.Bereit());
    QCOMPARE(namen, QStringList({QStringLiteral("München")}));
    QVERIFY(zurueckMoeglich);
    QVERIFY(zeigt(f, arbeit / "_2027.txt", "Berlin"));
    QVERIFY(Inhalt(zuhause.Einstellungen()).find("[Ort]") == std::string::npos);
    QTest::mouseClick(f.Element<QWidget>("JahrPfeile").findChild<QToolButton*>(QStringLiteral("Ab")), Qt::LeftButton);
    QVERIFY(f.Bereit());
    QVERIFY(zeigt(f, arbeit / "_2026.txt", "Berlin"));

    // Without a site the dialog offers the shown file's settings; OK on them keeps that file.
    Einstellungen gesehen;
    f.Vergessen();
    f.ortAntwort = [&](TFormOrt& dialog) {
      gesehen = dialog.Eingabe();
      zurueckMoeglich = dialog.findChild<QPushButton*>(QStringLiteral("OrtArbeitsordner"))->isEnabled();
      OkKnopf(dialog).click();
    };
    f.Element<QPushButton>("OrtKnopf").click();
    QVERIFY(f.Bereit());
    QVERIFY(!zurueckMoeglich);
    QVERIFY(gesehen.Ort);
    QCOMPARE(Einstellungszeile(*gesehen.Ort, gesehen.Grs, 2026), EinstellungszeileLesen(arbeit / "_2026.txt"));
    QVERIFY(zeigt(f, arbeit / "_2026.txt", "Berlin"));
    QVERIFY(Inhalt(zuhause.Einstellungen()).find("Name=Berlin") != std::string::npos);
    QVERIFY(unberuehrt());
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

  // A year asked for at once after a cancel, while the cancelled worker is still ending (the
  // cancel button, then a year arrow): the new year is made and only its end is reported.
  void neuesJahrGleichNachDemAbbruch() {
    TempVerzeichnis ziel;
    Jahreserzeugung erzeugung([](std::function<void()> schritt) {
      QMetaObject::invokeMethod(qApp, std::move(schritt), Qt::QueuedConnection);
    });
    QList<int> fertig;
    const auto a = Auftrag(52.52, 13.4, 34, "Berlin");
    erzeugung.Starten(a.Ort, a.Grs, 2001, ziel / "_2001.txt", [](int) {},
                      [&](const Ergebnis<>&) { fertig << 2001; });
    erzeugung.Abbrechen();
    erzeugung.Starten(a.Ort, a.Grs, 2002, ziel / "_2002.txt", [](int) {}, [&](const Ergebnis<>& e) {
      QVERIFY(static_cast<bool>(e));
      fertig << 2002;
    });
    QVERIFY(QTest::qWaitFor([&] { return !fertig.isEmpty(); }, 20000));
    QTest::qWait(50);
    QCOMPARE(fertig, QList<int>({2002}));
    QVERIFY(std::filesystem::exists(ziel / "_2002.txt"));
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
    e.Ort = Standort{52.52, 13.4, 34, "Berlin"};
    dialog.Setzen(e, true);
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

  // The site the dialog offers for a file shown without a site in the settings: line 2 of the
  // generator exactly (a name with blanks, quotes and a Windows-1252 letter; a negative drift),
  // else the location line, with its height when it gives one; nothing without a file or a site.
  void ortDerDatei() {
    const GrsAngabe eigene{40, 2023, 1, 2, 0.5};
    const struct {
      const char* zeile2;
      const char* ortszeile;
      std::optional<Standort> ort;
      GrsAngabe grs;
    } faelle[] = {
        {"velmora-ephem --year 2026 --lat 52.52 --lon 13.4 --height 34 --name \"Berlin\" --grs 26@2022-11-01+2.0",
         "egal", Standort{52.52, 13.4, 34, "Berlin"}, GrsAngabe{26, 2022, 11, 1, 2.0}},
        {"velmora-ephem --year 2026 --lat -33.9 --lon -70.65 --height 570 --name \"Bad \"H\xF6" "f\" --grs x\" --grs "
         "26@2022-11-01-1.5",
         "egal", Standort{-33.9, -70.65, 570, "Bad \"Höf\" --grs x"}, GrsAngabe{26, 2022, 11, 1, -1.5}},
        {"Ephemeris Tool 4.0", "Zürich (47°22' N, 8°33' O, 408 m)", Standort{47 + 22 / 60.0, 8.55, 408, "Zürich"},
         eigene},
        {"velmora-ephem --year 2026 --lat 52.52 --name \"Berlin\"", "Berlin (52°31' N, 13°24' O)",
         Standort{52 + 31 / 60.0, 13.4, 0, "Berlin"}, eigene},
        {"", "Berlin (52°31' N, 13°24' O)", std::nullopt, {}},
        {"Ephemeris Tool 4.0", "Irgendwo", std::nullopt, {}},
    };
    for (const auto& f : faelle) {
      const auto e = EinstellungenDerDatei(f.zeile2, f.ortszeile, eigene);
      QCOMPARE(e.has_value(), f.ort.has_value());
      if (!e) continue;
      QCOMPARE(QString::fromStdString(e->Ort->Name), QString::fromStdString(f.ort->Name));
      QVERIFY2(std::abs(e->Ort->Breite - f.ort->Breite) < 1e-9 && std::abs(e->Ort->Laenge - f.ort->Laenge) < 1e-9 &&
                   e->Ort->Hoehe == f.ort->Hoehe,
               f.zeile2);
      QVERIFY(e->Grs == f.grs);
    }
  }

  // What the window writes with QSettings the toolkit-free reader (which the headless renderer
  // shares) reads back as it was: names with quotes, commas, semicolons, an equals sign, a
  // backslash, a leading "@" and Windows-1252 letters; negative angles; a changed Red Spot.
  void einstellungenHinUndZurueck() {
    TempVerzeichnis ordner;
    const auto datei = ordner.Pfad() / "velmora.conf";
    const char* namen[] = {"Berlin", "Bad \"H\xC3\xB6" "f\", Sternwarte; a=b", "@Heim", "C:\\Sterne", "\xC3\x85s \xE2\x82\xAC"};
    for (const char* name : namen) {
      Einstellungen e;
      e.Ort = Standort{-33.456789, -70.65, 570.5, name};
      e.Grs = GrsAngabe{40, 2023, 1, 2, -0.5};
      QVERIFY(EinstellungenSchreiben(datei, e));
      const Einstellungen gelesen = EinstellungenLesen(datei);
      QVERIFY2(gelesen.Ort, name);
      QCOMPARE(QString::fromStdString(gelesen.Ort->Name), QString::fromUtf8(name));
      QCOMPARE(gelesen.Ort->Breite, -33.456789);
      QCOMPARE(gelesen.Ort->Laenge, -70.65);
      QCOMPARE(gelesen.Ort->Hoehe, 570.5);
      QVERIFY(gelesen.Grs == e.Grs);
    }
  }

  // Every town of the list fills valid fields, but focusing the list alone fills none; wrong
  // GRS entries are refused one by one.
  void ortslisteUndGrf() {
    TFormOrt dialog;
    auto* liste = dialog.findChild<QListWidget*>(QStringLiteral("OrtListe"));
    // The list taking the focus makes a town current without choosing it: the site stays.
    Einstellungen berlin;
    berlin.Ort = Standort{52.52, 13.4, 34, "Berlin"};
    dialog.Setzen(berlin, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    liste->setFocus(Qt::TabFocusReason);
    QVERIFY(liste->currentItem());
    QCOMPARE(Feld(dialog, "OrtName").text(), QStringLiteral("Berlin"));
    dialog.hide();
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
