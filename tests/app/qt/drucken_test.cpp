// Printing and saving from the main window: the print dialog is asked for and answered by the
// test (QPrinter to a PDF file), "Speichern unter" is filled in as a user fills it; what was
// written is read back (pages, page size, titles and pictures by poppler, PNG sizes by Qt).
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <utility>

#include "app/qt/formspeichern.h"
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {
namespace {

// What a poppler tool prints for `datei`.
QString Poppler(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("(%1 gescheitert)").arg(programm);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString Pdfinfo(const std::filesystem::path& datei) {
  return Poppler(QStringLiteral("pdfinfo"), {QString::fromStdString(datei.string())});
}

// The number of pages pdfinfo reports, and whether every page is A4 landscape (Qt writes the
// size in whole points, cairo in fractions).
std::pair<int, bool> SeitenA4Quer(const std::filesystem::path& datei) {
  const QString info = Pdfinfo(datei);
  const auto seiten = QRegularExpression(QStringLiteral("Pages: +(\\d+)\n")).match(info);
  const auto groesse = QRegularExpression(QStringLiteral("Page size: +([\\d.]+) x ([\\d.]+) pts")).match(info);
  if (!seiten.hasMatch() || !groesse.hasMatch()) return {-1, false};
  return {seiten.captured(1).toInt(),
          std::abs(groesse.captured(1).toDouble() - 841.89) < 0.5 &&
              std::abs(groesse.captured(2).toDouble() - 595.28) < 0.5};
}

// The first line of each page's text: its title.
QStringList Titel(const std::filesystem::path& datei) {
  QStringList titel;
  const QString text = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"),
                                                              QString::fromStdString(datei.string()),
                                                              QStringLiteral("-")});
  for (const QString& seite : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts))
    if (const QString zeile = seite.section(QLatin1Char('\n'), 0, 0).trimmed(); !zeile.isEmpty()) titel << zeile;
  return titel;
}

const QString kOrt = QStringLiteral("Berlin (52°31' N, 13°24' O)");

QString Titelzeile(const char* diagramm, const char* zeit) {
  return QString::fromUtf8("%1 – Jupiter – %2 – ").arg(QString::fromUtf8(diagramm), QString::fromUtf8(zeit)) +
         kOrt +
         QString::fromUtf8(" – MEZ/MESZ");
}

}  // namespace

class DruckenTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog's choice of pages decides which charts are printed; "current page" is the tab.
  void drucken_data() {
    QTest::addColumn<int>("bereich");  // QPrinter::PrintRange
    QTest::addColumn<QString>("seiten");
    QTest::addColumn<QStringList>("titel");
    QTest::newRow("gezeigtes") << int(QPrinter::CurrentPage) << QString()
                               << QStringList{Titelzeile("Elongation", "2001")};
    QTest::newRow("alle") << int(QPrinter::AllPages) << QString()
                          << QStringList{Titelzeile("Sichtbarkeit", "Februar 2001"),
                                         Titelzeile("Leuchtkraft", "2001"),
                                         Titelzeile("Durchmesser", "2001"),
                                         Titelzeile("Elongation", "2001"),
                                         Titelzeile("Beleuchteter Teil", "2001"),
                                         Titelzeile("Entfernung", "2001"),
                                         Titelzeile("Beobachtungszeit", "2001")};
    QTest::newRow("1 und 5-6") << int(QPrinter::PageRange) << QStringLiteral("1,5-6")
                               << QStringList{Titelzeile("Sichtbarkeit", "Februar 2001"),
                                              Titelzeile("Beleuchteter Teil", "2001"),
                                              Titelzeile("Entfernung", "2001")};
  }

  void drucken() {
    QFETCH(int, bereich);
    QFETCH(QString, seiten);
    QFETCH(QStringList, titel);
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    QVERIFY(f->Bereit());
    f->Element<QComboBox>("ObjektListe").setCurrentIndex(4);  // Jupiter
    f->Element<QComboBox>("MonatListe").setCurrentIndex(2);       // February
    f->Element<QTabWidget>("RegisterKarten").setCurrentIndex(3);  // Elongation
    f->Vergessen();

    const auto pdf = ordner.Pfad() / "druck.pdf";
    f->druckAntwort = [&](QPrintDialog& dialog) {
      // What the user finds preset: the chart shown, A4 landscape, the seven charts as pages 1-7.
      QPrinter& drucker = *dialog.printer();
      if (drucker.printRange() != QPrinter::CurrentPage || !dialog.testOption(QAbstractPrintDialog::PrintCurrentPage) ||
          dialog.minPage() != 1 || dialog.maxPage() != 7 ||
          drucker.pageLayout().orientation() != QPageLayout::Landscape ||
          drucker.pageLayout().pageSize().id() != QPageSize::A4)
        return false;
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(QString::fromStdString(pdf.string()));
      drucker.setPrintRange(static_cast<QPrinter::PrintRange>(bereich));
      if (!seiten.isEmpty()) drucker.setPageRanges(QPageRanges::fromString(seiten));
      return true;
    };
    QTest::mouseClick(&f->Werkzeugknopf("DruckenAktion"), Qt::LeftButton);
    QCOMPARE(f->druckDialoge, 1);
    QCOMPARE(f->meldungen, QStringList());

    QCOMPARE(SeitenA4Quer(pdf), std::make_pair(int(titel.size()), true));
    QCOMPARE(Titel(pdf), titel);
    // Printed to a file, the pages are the vector document: no picture in it.
    const QString bilder =
        Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QString::fromStdString(pdf.string())});
    QCOMPARE(bilder.count(QLatin1Char('\n')), 2);
  }

  // Cancelled, nothing is drawn or written; the menu entry asks the same dialog.
  void druckenAbgebrochen() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Vergessen();
    Menuepunkt(*f, QStringLiteral("Drucken"))->trigger();
    QCOMPARE(f->druckDialoge, 1);
    QVERIFY(f->status.isEmpty());
    QVERIFY(f->meldungen.isEmpty());
  }

  // A file the printer cannot write is reported, not passed over.
  void druckenInEinenFehlendenOrdner() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Vergessen();
    const auto pdf = ordner.Pfad() / "fehlt" / "druck.pdf";
    f->druckAntwort = [&](QPrintDialog& dialog) {
      dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
      dialog.printer()->setOutputFileName(QString::fromStdString(pdf.string()));
      return true;
    };
    QTest::mouseClick(&f->Werkzeugknopf("DruckenAktion"), Qt::LeftButton);
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY2(f->meldungen[0].startsWith(QString::fromUtf8("Die PDF-Datei „") + QString::fromStdString(pdf.string()) +
                                        QString::fromUtf8("“ kann nicht geschrieben werden")),
             qPrintable(f->meldungen[0]));
    QVERIFY(!std::filesystem::exists(pdf));
  }

  // "Speichern unter" filled in as a user fills it; `ziel` (the folder of the pictures, the PDF
  // file) is relative to a fresh folder.
  void speichern_data() {
    QTest::addColumn<bool>("alle");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("massstab");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QStringList>("dateien");  // what the folder holds afterwards
    QTest::newRow("gezeigtes PNG") << false << false << 1 << "." << QStringList{"elongation.png"};
    QTest::newRow("alle PNG") << true << false << 3 << "."
                              << QStringList{"beleuchtet.png", "beobachtungszeit.png", "durchmesser.png",
                                             "elongation.png", "entfernung.png", "leuchtkraft.png",
                                             "sichtbarkeit.png"};
    QTest::newRow("gezeigtes PDF") << false << true << 1 << "e.pdf" << QStringList{"e.pdf"};
    QTest::newRow("alle PDF") << true << true << 1 << "alle.pdf" << QStringList{"alle.pdf"};
  }

  void speichern() {
    QFETCH(bool, alle);
    QFETCH(bool, pdf);
    QFETCH(int, massstab);
    QFETCH(QString, ziel);
    QFETCH(QStringList, dateien);
    Jahresordner ordner{2001};
    TempVerzeichnis ausgabe;
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Element<QTabWidget>("RegisterKarten").setCurrentIndex(3);  // Elongation
    f->Vergessen();
    auto& dialog = f->Element<TFormSpeichern>("FormSpeichern");
    const QString zielPfad = QString::fromStdString((ausgabe.Pfad() / ziel.toStdString()).lexically_normal().string());

    bool geoeffnet = false;
    QTimer::singleShot(0, [&] {
      geoeffnet = QApplication::activeModalWidget() == &dialog;
      const auto knopf = [&](const char* name) { dialog.findChild<QRadioButton*>(QString::fromLatin1(name))->click(); };
      knopf(alle ? "SpeichernAlle" : "SpeichernGezeigtes");
      knopf(pdf ? "SpeichernPdf" : "SpeichernPng");
      dialog.findChild<QComboBox*>(QStringLiteral("SpeichernMassstab"))->setCurrentIndex(massstab - 1);
      dialog.findChild<QLineEdit*>(QStringLiteral("SpeichernZiel"))->setText(zielPfad);
      dialog.findChild<QPushButton*>(QStringLiteral("SpeichernKnopf"))->click();
    });
    Menuepunkt(*f, QString::fromUtf8("Speichern unter…"))->trigger();
    QVERIFY(geoeffnet);
    QCOMPARE(f->meldungen, QStringList());
    QVERIFY2(f->status.size() == 1 && f->status[0].contains(QStringLiteral("gespeichert")),
             qPrintable(f->status.join('|')));

    QStringList gefunden;
    for (const auto& eintrag : std::filesystem::directory_iterator(ausgabe.Pfad()))
      gefunden << QString::fromStdString(eintrag.path().filename().string());
    gefunden.sort();
    QCOMPARE(gefunden, dateien);
    for (const QString& datei : dateien) {
      const auto pfad = ausgabe.Pfad() / datei.toStdString();
      if (pdf) {
        QCOMPARE(SeitenA4Quer(pfad), std::make_pair(alle ? 7 : 1, true));
      } else {
        QCOMPARE(QImage(QString::fromStdString(pfad.string())).size(), QSize(832 * massstab, 507 * massstab));
      }
    }
    // The one chart saved is the one shown, pixel for pixel.
    if (!alle && !pdf) {
      const Bitmap& elongation = f->Modell().Bitmap(Diagramm::Elongation);
      const QImage gezeigt(reinterpret_cast<const uchar*>(elongation.Daten()), elongation.Breite(),
                           elongation.Hoehe(), QImage::Format_RGB32);
      const auto bild = QString::fromStdString((ausgabe.Pfad() / "elongation.png").string());
      QCOMPARE(QImage(bild).convertToFormat(QImage::Format_RGB32), gezeigt);
    }
  }

  // Runs "Speichern unter" once, `schritte` acting on each opening of its dialog in turn (the
  // dialog opens again after a refused question or a failure); gives back the target field as
  // each opening found it.
  QStringList SpeichernMit(PruefFenster& f, const std::vector<std::function<void(TFormSpeichern&)>>& schritte) {
    auto& dialog = f.Element<TFormSpeichern>("FormSpeichern");
    QStringList felder;
    std::size_t naechster = 0;
    QTimer waechter;
    waechter.setInterval(10);
    connect(&waechter, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != &dialog || naechster >= schritte.size()) return;
      felder << dialog.findChild<QLineEdit*>(QStringLiteral("SpeichernZiel"))->text();
      schritte[naechster++](dialog);
    });
    waechter.start();
    Menuepunkt(f, QString::fromUtf8("Speichern unter…"))->trigger();
    return felder;
  }

  // Files of the same names are replaced only when the user says so: the question names them,
  // "Nein" leads back to the dialog as it was, "Ja" writes. A missing folder is made.
  void ersetzenNurNachFrage() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Vergessen();
    const auto ziel = ordner.Pfad() / "neu" / "bilder";
    const QString zielText = QString::fromStdString(ziel.string());
    const auto knopf = [](const char* name) {
      return [name](TFormSpeichern& d) { d.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); };
    };
    const auto ausfuellen = [&](TFormSpeichern& d) {
      d.findChild<QRadioButton*>(QStringLiteral("SpeichernAlle"))->click();
      d.findChild<QRadioButton*>(QStringLiteral("SpeichernPng"))->click();
      d.findChild<QLineEdit*>(QStringLiteral("SpeichernZiel"))->setText(zielText);
      d.findChild<QPushButton*>(QStringLiteral("SpeichernKnopf"))->click();
    };
    SpeichernMit(*f, {ausfuellen});
    QVERIFY(std::filesystem::exists(ziel / "entfernung.png"));
    QVERIFY(f->fragen.isEmpty());
    QCOMPARE(f->meldungen, QStringList());

    std::ofstream(ziel / "leuchtkraft.png") << "alt";
    std::filesystem::remove(ziel / "durchmesser.png");
    const QStringList felder = SpeichernMit(*f, {knopf("SpeichernKnopf"), knopf("SpeichernAbbrechen")});
    QCOMPARE(felder, (QStringList{zielText, zielText}));
    QCOMPARE(f->fragen, QStringList{QString::fromUtf8("Im Ordner „") + zielText +
                                    QString::fromUtf8("“ gibt es schon sichtbarkeit.png, leuchtkraft.png, "
                                                      "elongation.png, beleuchtet.png, entfernung.png und "
                                                      "beobachtungszeit.png. "
                                                      "Alle ersetzen?")});
    QCOMPARE(test::Inhalt(ziel / "leuchtkraft.png"), std::string("alt"));

    f->bestaetigen = true;
    SpeichernMit(*f, {knopf("SpeichernKnopf")});
    QCOMPARE(f->fragen.size(), 2);
    QCOMPARE(QImage(QString::fromStdString((ziel / "leuchtkraft.png").string())).size(), QSize(832, 507));
    QVERIFY(std::filesystem::exists(ziel / "durchmesser.png"));
  }

  // A target that cannot be written: one message naming it and why, then the dialog again with
  // what was typed; no file, no success in the status.
  void speichernMeldetFehlerUndBleibtOffen() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    f->Vergessen();
    const auto ziel = ordner.Schreiben("datei", "") / "bilder";
    const QString zielText = QString::fromStdString(ziel.string());
    const QStringList felder = SpeichernMit(
        *f, {[&](TFormSpeichern& d) {
               d.findChild<QRadioButton*>(QStringLiteral("SpeichernAlle"))->click();
               d.findChild<QRadioButton*>(QStringLiteral("SpeichernPng"))->click();
               d.findChild<QLineEdit*>(QStringLiteral("SpeichernZiel"))->setText(zielText);
               d.findChild<QPushButton*>(QStringLiteral("SpeichernKnopf"))->click();
             },
             [](TFormSpeichern& d) { d.reject(); }});
    QCOMPARE(felder.size(), 2);
    QCOMPARE(felder[1], zielText);
    QCOMPARE(f->meldungen, QStringList{QString::fromUtf8("Der Ordner „") + zielText +
                                       QString::fromUtf8("“ kann nicht angelegt werden: ein Teil des Pfades ist "
                                                         "kein Ordner.")});
    QVERIFY(f->status.isEmpty());
  }

 private:
  Zuhause zuhause_;
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::DruckenTest)
#include "drucken_test.moc"
