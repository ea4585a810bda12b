// "Komet / Kleinplanet" in the own-object dialog: an element file read into a list that the
// search field filters, a body picked and charted as the own object, the last file remembered,
// faulty lines and files reported in one message, and the warning of an epoch far from the year.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include "app/diagrammausgabe.h"
#include "app/objekte/kleinkoerper.h"
#include "app/qt/einstellungen.h"
#include "app/qt/formeigene.h"
#include "app/qt/formkleinkoerper.h"
#include "sky/objekte.h"
#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {
namespace {

const std::filesystem::path kBeispiel = std::filesystem::path(VELMORA_BEISPIELE) / "BAHNELEMENTE.TXT";

// Lines of the example file by their place (0 Ceres, 1 Pallas, 6 Encke), each ending in "\n".
std::string Beispielzeilen(std::initializer_list<std::size_t> plaetze) {
  std::ifstream in(kBeispiel);
  std::vector<std::string> alle;
  for (std::string z; std::getline(in, z);) alle.push_back(z);
  std::string text;
  for (std::size_t n : plaetze) text += alle.at(n) + "\n";
  return text;
}

class Dialog {
 public:
  explicit Dialog(PruefFenster& f) : d(f.Element<TFormKleinkoerper>("FormKleinkoerper")) {}
  QAbstractItemModel& Liste() const { return *d.findChild<QListView*>(QStringLiteral("KoerperListe"))->model(); }
  QStringList Namen() const {
    QStringList namen;
    for (int i = 0; i < Liste().rowCount(); ++i) namen << Liste().index(i, 0).data().toString();
    return namen;
  }
  void Waehlen(int zeile) const {
    auto* liste = d.findChild<QListView*>(QStringLiteral("KoerperListe"));
    liste->setCurrentIndex(liste->model()->index(zeile, 0));
  }
  void Suchen(const QString& text) const { d.findChild<QLineEdit*>(QStringLiteral("Suche"))->setText(text); }
  QString Text(const char* label) const { return d.findChild<QLabel*>(QString::fromLatin1(label))->text(); }
  QPushButton& Knopf(const char* name) const { return *d.findChild<QPushButton*>(QString::fromLatin1(name)); }

  TFormKleinkoerper& d;
};

}  // namespace

class KleinkoerperTest : public QObject {
  Q_OBJECT

 private slots:
  // The example file, filtered, Ceres picked through both dialogs: it becomes the own object,
  // computed for the year (365 rows), its name in the list and in the page titles.
  void beispieldateiFiltern_undKoerperZeichnen() {
    Jahresordner ordner{2023};
    auto f = Gestartet(ordner.Pfad(), 2023);
    Dialog k(*f);
    k.d.Vorbereiten(2023);
    QCOMPARE(k.Liste().rowCount(), 0);
    QVERIFY(!k.Knopf("OkKnopf").isEnabled());

    k.d.DateiLaden(kBeispiel);
    QVERIFY2(f->meldungen.isEmpty(), qPrintable(f->meldungen.join('\n')));
    QCOMPARE(k.Liste().rowCount(), 14);
    QCOMPARE(ElementdateiLesen(zuhause_.Einstellungen()), std::optional(kBeispiel));

    // Without regard to case; every periodic comet ("2P/", "12P/" …) by a part of its name.
    k.Suchen(QStringLiteral("CERES"));
    QCOMPARE(k.Namen(), QStringList{QStringLiteral("(1) Ceres")});
    k.Suchen(QStringLiteral("p/"));
    QCOMPARE(k.Namen().size(), 4);
    k.Waehlen(1);
    QCOMPARE(k.Text("Epoche"), QStringLiteral("Epoche der Bahnelemente: 24.08.2022"));
    QVERIFY(k.Knopf("OkKnopf").isEnabled());
    // A search that hides the selection leaves none, and nothing to take.
    k.Suchen(QStringLiteral("Ceres"));
    QVERIFY(!k.Knopf("OkKnopf").isEnabled());
    QVERIFY(k.Text("Epoche").isEmpty());

    f->Vergessen();
    auto& eigene = f->Element<TFormEigene>("FormEigene");
    eigene.open();
    bool modal = false;
    QTimer::singleShot(0, [&] {
      modal = QApplication::activeModalWidget() == &k.d;
      k.Waehlen(0);
      k.Knopf("OkKnopf").click();
    });
    eigene.findChild<QPushButton*>(QStringLiteral("KleinkoerperKnopf"))->click();
    QVERIFY(modal);
    QVERIFY(!k.d.isVisible());
    QVERIFY(!eigene.isVisible());
    QCOMPARE(f->status, Liste(Neuberechnung(kObjektGewaehlt, {kObjektBerechnen})));
    QVERIFY(f->Bereit());
    QVERIFY(f->meldungen.isEmpty());

    auto& objekte = f->Element<QComboBox>("ObjektListe");
    QCOMPARE(objekte.currentIndex(), Nummer(Objekt::Eigenes));
    QCOMPARE(objekte.currentText(), QStringLiteral("(1) Ceres"));
    const Planetenmodell& modell = f->Modell();
    const auto* koerper = dynamic_cast<const Kleinkoerper*>(&modell.Art());
    QVERIFY(koerper);
    QCOMPARE(koerper->Bahn().Name, std::string("(1) Ceres"));
    QCOMPARE(modell.Tabellen().Planet.Anzahl(), 365);
    QVERIFY(modell.Art().Merkmale().OhneDurchmesser);
    QVERIFY(SeitentitelVon(modell, Diagramm::Leuchtkraft).starts_with("Leuchtkraft – (1) Ceres – 2023"));

    // A planet chosen after it is charted as a planet, without the body's marks and note.
    objekte.setCurrentIndex(Nummer(Objekt::Mars));
    QVERIFY(f->Bereit());
    QVERIFY(!modell.Art().Merkmale().OhneDurchmesser);

    // The next start lists the remembered file at once.
    auto zweites = Gestartet(ordner.Pfad(), 2023);
    Dialog wieder(*zweites);
    wieder.d.Vorbereiten(2023);
    QCOMPARE(wieder.Liste().rowCount(), 14);
  }

  // A pasted line's body stands first in the list, selected (the file an earlier case read stays
  // listed after it); its epoch is checked against the year shown.
  void eingefuegteZeile_undEpochenwarnung() {
    Jahresordner ordner{2023};
    auto f = Gestartet(ordner.Pfad(), 2023);
    Dialog k(*f);
    k.d.Vorbereiten(2023);
    k.d.ZeileLaden(QString::fromStdString(Beispielzeilen({0})).trimmed());
    QCOMPARE(k.Namen().front(), QStringLiteral("(1) Ceres"));
    QVERIFY(k.Knopf("OkKnopf").isEnabled());
    QCOMPARE(k.Text("Epoche"), QStringLiteral("Epoche der Bahnelemente: 09.08.2022"));
    QVERIFY(k.Text("EpochenWarnung").isEmpty());

    k.d.Vorbereiten(2001);
    QVERIFY2(k.Text("EpochenWarnung")
                 .startsWith(QString::fromUtf8("Die Epoche der Bahnelemente (09.08.2022) liegt mehr als ein Jahr nach 2001")),
             qPrintable(k.Text("EpochenWarnung")));
    k.d.Vorbereiten(2024);
    QVERIFY(k.Text("EpochenWarnung").contains(QStringLiteral("mehr als ein Jahr vor 2024")));
    QVERIFY(f->meldungen.isEmpty());
  }

  // Faulty lines: one message naming the file, each line and what is wrong; the good bodies
  // are listed. A line pasted wrong or a file that cannot be read: a message, the list as it was.
  void fehlerhafteZeilenUndDateien() {
    Jahresordner ordner{2023};
    std::string text = Beispielzeilen({0, 1, 6});  // Ceres, Pallas, Encke
    text.replace(text.find("0.0786358"), 9, "0.07x6358");
    text += "kein Komet\n";
    ordner.Schreiben("FEHLER.TXT", text);
    auto f = Gestartet(ordner.Pfad(), 2023);
    Dialog k(*f);
    k.d.Vorbereiten(2023);

    k.d.DateiLaden(ordner.Pfad() / "FEHLER.TXT");
    QCOMPARE(k.Namen(), (QStringList{QStringLiteral("(2) Pallas"), QStringLiteral("2P/Encke")}));
    QCOMPARE(f->meldungen.size(), 1);
    QVERIFY(f->fehlerSymbole[0]);
    const QStringList zeilen = f->meldungen[0].split('\n');
    QCOMPARE(zeilen.size(), 2);
    const QString datei = QString::fromStdString((ordner.Pfad() / "FEHLER.TXT").string());
    QVERIFY2(zeilen[0].startsWith(datei + QStringLiteral(", Zeile 1: ")) && zeilen[0].contains(QStringLiteral("0.07x6358")),
             qPrintable(zeilen[0]));
    QVERIFY2(zeilen[1].startsWith(datei + QStringLiteral(", Zeile 4: ")), qPrintable(zeilen[1]));

    f->Vergessen();
    k.d.ZeileLaden(QStringLiteral("kein Komet"));
    k.d.DateiLaden(ordner.Pfad() / "FEHLT.TXT");
    QCOMPARE(f->meldungen.size(), 2);
    QVERIFY2(f->meldungen[0].startsWith(QStringLiteral("Die eingefügte Zeile: ")), qPrintable(f->meldungen[0]));
    QVERIFY2(f->meldungen[1].contains(QStringLiteral("FEHLT.TXT kann nicht gelesen werden")), qPrintable(f->meldungen[1]));
    QCOMPARE(k.Liste().rowCount(), 2);
    QCOMPARE(ElementdateiLesen(zuhause_.Einstellungen()), std::optional(ordner.Pfad() / "FEHLER.TXT"));
    QVERIFY(f->status.isEmpty());  // nothing charted anew
  }

 private:
  Zuhause zuhause_;  // the user's settings stay untouched
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::KleinkoerperTest)
#include "kleinkoerper_test.moc"
