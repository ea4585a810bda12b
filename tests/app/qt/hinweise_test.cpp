// The small dialogs say what they do: the Info box shows every line whole, an empty catalogue
// says why it is empty, "Kopieren" says what it copied, a year outside the range says why it is
// refused, and a pasted comet line leaves the file's list as it was once "Abbruch" is pressed.
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolTip>

#include "app/planetenmodell.h"
#include "app/qt/aboutbox.h"
#include "app/qt/formereignisse.h"
#include "app/qt/formkleinkoerper.h"
#include "app/qt/formobjladen.h"
#include "app/qt/jahresfeld.h"
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {

class HinweiseTest : public QObject {
  Q_OBJECT

 private slots:
  // Each label of the Info box is as tall as its text needs, inside its frame, and the frame
  // and the button inside the box: nothing is cut at the top or bottom.
  void infoZeilenGanz() {
    TAboutBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto labels = box.findChildren<QLabel*>();
    QVERIFY(labels.size() >= 8);
    for (const QLabel* l : labels) {
      const int noetig = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
      QVERIFY2(l->height() >= noetig, qPrintable(l->text()));
      QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(l->text()));
    }
    for (const QWidget* w : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      QVERIFY2(box.rect().contains(w->geometry()), qPrintable(w->objectName()));
  }

  // Without a catalogue, or with an empty one, the list says so, naming the file and the form
  // of an entry; a catalogue with entries shows them without the note.
  void katalogHinweis() {
    TempVerzeichnis ordner;
    const struct {
      std::filesystem::path datei;
      const char* teil;  // of the note, or nullptr for none
    } faelle[] = {
        {ordner.Pfad() / "OBJEKTE.TXT", "fehlt oder kann nicht gelesen werden"},
        {ordner.Schreiben("LEER.TXT", ""), "enthält keine Objekte"},
        {std::filesystem::path(VELMORA_FIXTURES) / "OBJEKTE.TXT", nullptr},
    };
    for (const auto& f : faelle) {
      TFormObjLaden dialog(f.datei);
      dialog.show();
      auto* hinweis = dialog.findChild<QLabel*>(QStringLiteral("KatalogHinweis"));
      QVERIFY(hinweis);
      QCOMPARE(hinweis->isVisible(), f.teil != nullptr);
      QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("ObjektListe"))->count() == 0, f.teil != nullptr);
      if (!f.teil) continue;
      QVERIFY2(hinweis->text().contains(QString::fromStdString(f.datei.string())) &&
                   hinweis->text().contains(QString::fromUtf8(f.teil)) &&
                   hinweis->text().contains(QStringLiteral("Rektaszension")),
               qPrintable(hinweis->text()));
    }
  }

  // Enter with a year outside the range: the shown year stays, nothing is chosen, and a note at
  // the field says why; within it the year is chosen without a note.
  void jahrAusserhalbSagtWarum() {
    const struct {
      const char* getippt;
      const char* hinweis;
    } faelle[] = {
        {"2200", "Das Jahr 2200 liegt außerhalb von 1997 bis 2100; es bleibt 2027."},
        {"1996", "Das Jahr 1996 liegt außerhalb von 1997 bis 2100; es bleibt 2027."},
        {"", "Bitte ein Jahr von 1997 bis 2100 eingeben; es bleibt 2027."},
    };
    for (const auto& f : faelle) {
      Jahresfeld feld(1997, 2100);
      QSignalSpy gewaehlt(&feld, &Jahresfeld::Gewaehlt);
      feld.JahrZeigen(2027);
      feld.show();
      QVERIFY(QTest::qWaitForWindowExposed(&feld));
      feld.setText(QString::fromUtf8(f.getippt));
      QTest::keyClick(&feld, Qt::Key_Return);
      QCOMPARE(feld.text(), QStringLiteral("2027"));
      QCOMPARE(gewaehlt.count(), 0);
      QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(f.hinweis));
      QToolTip::hideText();
    }
    Jahresfeld feld(1997, 2100);
    QSignalSpy gewaehlt(&feld, &Jahresfeld::Gewaehlt);
    feld.JahrZeigen(2027);
    feld.show();
    feld.setText(QStringLiteral("2030"));
    QTest::keyClick(&feld, Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 1);
    QVERIFY(QToolTip::text().isEmpty());
  }

  // "Kopieren" of the events dialog puts the list into the clipboard and says how many lines.
  void kopierenSagtEs() {
    Jahresordner ordner{2001};
    auto f = Gestartet(ordner.Pfad(), 2001);
    auto& dialog = f->Element<TFormEreignisse>("FormEreignisse");
    dialog.Fuellen(f->Modell(), QStringLiteral("Erdmond"));
    dialog.show();
    QPushButton* kopieren = nullptr;
    for (auto* k : dialog.findChildren<QPushButton*>())
      if (k->text() == QStringLiteral("Kopieren")) kopieren = k;
    QVERIFY(kopieren);
    kopieren->click();
    const QString text = QApplication::clipboard()->text();
    QVERIFY(!text.isEmpty());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("%1 Zeilen in die Zwischenablage kopiert.").arg(text.count('\n') + 1));
    QToolTip::hideText();
  }

  // A pasted line stands first beside the file's bodies; "Abbruch" drops it and leaves the
  // file's list, which "OK" on the pasted body would have kept.
  void eingefuegteZeileUndAbbruch() {
    Jahresordner ordner{2023};
    auto f = Gestartet(ordner.Pfad(), 2023);
    auto& k = f->Element<TFormKleinkoerper>("FormKleinkoerper");
    const auto namen = [&] {
      QStringList n;
      const auto* modell = k.findChild<QListView*>(QStringLiteral("KoerperListe"))->model();
      for (int i = 0; i < modell->rowCount(); ++i) n << modell->index(i, 0).data().toString();
      return n;
    };
    const auto herkunft = [&] { return k.findChild<QLabel*>(QStringLiteral("Herkunft"))->text(); };
    k.Vorbereiten(2023);
    k.DateiLaden(std::filesystem::path(VELMORA_BEISPIELE) / "BAHNELEMENTE.TXT");
    const QStringList datei = namen();
    QCOMPARE(datei.size(), 14);
    QCOMPARE(herkunft(), QString::fromUtf8("BAHNELEMENTE.TXT: 14 Körper"));

    std::ifstream beispiel(std::filesystem::path(VELMORA_BEISPIELE) / "BAHNELEMENTE.TXT");
    std::string zeile;
    for (int i = 0; i < 7; ++i) std::getline(beispiel, zeile);  // Encke's
    k.ZeileLaden(QString::fromStdString(zeile));
    QCOMPARE(namen(), QStringList{QStringLiteral("2P/Encke")} + datei);
    QCOMPARE(herkunft(), QString::fromUtf8("BAHNELEMENTE.TXT: 14 Körper und die eingefügte Zeile"));
    k.findChild<QPushButton*>(QStringLiteral("AbbruchKnopf"))->click();
    QCOMPARE(namen(), datei);
    QCOMPARE(herkunft(), QString::fromUtf8("BAHNELEMENTE.TXT: 14 Körper"));
  }

 private:
  Zuhause zuhause_;
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::HinweiseTest)
#include "hinweise_test.moc"
