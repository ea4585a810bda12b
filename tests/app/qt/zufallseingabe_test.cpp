// The main window under seeded random input for a bounded time: clicks on every control, keys
// (tab changes, arrows, year digits, Ctrl+P, Ctrl+Shift+S, F1, Escape …), the wheel, resizes,
// the menus, and every dialog opened, poked at and closed from a timer; printing and saving go
// into a temporary folder. It fails on a crash or a sanitizer report (the process ends), on a
// hang (a watchdog thread ends the process once no event has been handled for kHaenger) and on a
// file written outside its temporary folders.
//
// The seed is printed first. VELMORA_ZUFALL_SAAT=N replays a run and prints every step;
// VELMORA_ZUFALL_SEKUNDEN sets its length (30 s).
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QTabBar>
#include <QThread>
#include <QWheelEvent>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include "tests/app/qt/pruef_fenster.h"

namespace velmora::test {
namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto kHaenger = std::chrono::seconds(10);

// Ends the process when the event loop has handled no event for kHaenger: a hang is a failure
// that no check after it would ever see.
class Wachhund : public QObject {
 public:
  explicit Wachhund(std::uint64_t saat) : saat_(saat) {
    qApp->installEventFilter(this);
    faden_ = std::thread([this] {
      std::unique_lock sperre(mutex_);
      while (!ende_.wait_for(sperre, std::chrono::milliseconds(250), [this] { return aus_; })) {
        const auto still = Uhr::now() - Uhr::time_point(Uhr::duration(letztes_.load()));
        if (still > kHaenger) {
          std::fprintf(stderr, "Hänger: seit %lld s kein Ereignis bearbeitet (VELMORA_ZUFALL_SAAT=%llu)\n",
                       static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(still).count()),
                       static_cast<unsigned long long>(saat_));
          std::abort();
        }
      }
    });
  }
  ~Wachhund() override {
    {
      const std::lock_guard sperre(mutex_);
      aus_ = true;
    }
    ende_.notify_one();
    faden_.join();
  }
  Wachhund(const Wachhund&) = delete;
  Wachhund& operator=(const Wachhund&) = delete;

  bool eventFilter(QObject*, QEvent*) override {
    letztes_.store(Uhr::now().time_since_epoch().count(), std::memory_order_relaxed);
    return false;
  }

 private:
  std::uint64_t saat_;
  std::atomic<Uhr::rep> letztes_{Uhr::now().time_since_epoch().count()};
  std::mutex mutex_;
  std::condition_variable ende_;
  bool aus_ = false;
  std::thread faden_;
};

// What a folder holds: every file and folder below it with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Bestand(
    const std::filesystem::path& ordner) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> bestand;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
    bestand[e.path().lexically_relative(ordner).string()] = {e.is_regular_file() ? e.file_size() : 0,
                                                             e.last_write_time()};
  return bestand;
}

// The keys pressed, with their modifiers; digits often, for the year field.
const struct {
  Qt::Key taste;
  Qt::KeyboardModifiers mit;
} kTasten[] = {
    {Qt::Key_Tab, {}},       {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::ControlModifier},
    {Qt::Key_Left, {}},      {Qt::Key_Right, {}},                  {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},      {Qt::Key_PageUp, {}},                 {Qt::Key_PageDown, {}},
    {Qt::Key_Home, {}},      {Qt::Key_End, {}},                    {Qt::Key_Return, {}},
    {Qt::Key_Escape, {}},    {Qt::Key_Space, {}},                  {Qt::Key_Backspace, {}},
    {Qt::Key_P, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_F1, {}},        {Qt::Key_D, Qt::AltModifier},         {Qt::Key_H, Qt::AltModifier},
    {Qt::Key_0, {}}, {Qt::Key_1, {}}, {Qt::Key_2, {}}, {Qt::Key_7, {}}, {Qt::Key_9, {}},
};

class Zufallslauf {
 public:
  Zufallslauf(PruefFenster& f, std::uint64_t saat, bool protokoll, const std::filesystem::path& ausgabe)
      : f_(f), zufall_(saat), protokoll_(protokoll), ausgabe_(ausgabe) {
    // Modal dialogs run their own event loop inside the step that opened them: this timer acts
    // there, a few random inputs and then closing.
    // The input is queued, so that the timer is free again when it opens the next dialog or menu
    // (a timer does not fire while its own slot runs).
    QObject::connect(&dialogTakt_, &QTimer::timeout, [this] {
      // Outside a step the steps act, so that a seed replays them in order. A dialog that opened
      // between two steps (a year made in the background ends with a message) runs its own event
      // loop inside the wait, though, and nothing but this timer would ever close it.
      const bool eigeneSchleife = QThread::currentThread()->loopLevel() > 0;
      if (!(imSchritt_ || eigeneSchleife) || std::exchange(geplant_, true)) return;
      QMetaObject::invokeMethod(&dialogTakt_, [this] {
        geplant_ = false;
        DialogSchritt();
      }, Qt::QueuedConnection);
    });
    dialogTakt_.start(15);
    f_.druckAntwort = [this](QPrintDialog& dialog) {
      QPrinter& drucker = *dialog.printer();
      drucker.setOutputFormat(QPrinter::PdfFormat);
      drucker.setOutputFileName(QString::fromStdString((ausgabe_ / "druck.pdf").string()));
      drucker.setPrintRange(Zahl(4) == 0 ? QPrinter::AllPages : QPrinter::CurrentPage);
      const bool drucken = Zahl(2) == 0;
      Protokoll(drucken ? QStringLiteral("Drucken") : QStringLiteral("Drucken abgebrochen"));
      return drucken;
    };
    f_.ortAntwort = [this](TFormOrt& dialog) {
      Protokoll("Beobachtungsort beantwortet");
      if (Zahl(3) == 0) return dialog.reject();
      for (auto* knopf : dialog.findChildren<QPushButton*>())
        if (knopf->text() == QStringLiteral("OK")) return knopf->click();
      dialog.reject();
    };
  }

  void Schritt() {
    imSchritt_ = true;
    EinSchritt();
    imSchritt_ = false;
  }

 private:
  void EinSchritt() {
    if (!f_.isVisible()) {  // "Ende" closed it: a user starts again
      Protokoll("wieder gezeigt");
      f_.show();
    }
    // A modal dialog shown without its own event loop (the wait while a year is made) takes the
    // input, as the window system would see to.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return DialogSchritt();
    // The window has the keyboard again, as after a user's click on it (a closed dialog or the
    // legend may have had it): otherwise its shortcuts would never fire.
    if (QApplication::activeWindow() != &f_) f_.activateWindow();
    switch (Zahl(11)) {
      case 0: case 1: case 2: return Klick(f_);
      case 3: return Zeigen();
      case 4: case 5: return Taste(f_.focusWidget() ? f_.focusWidget() : &f_);
      case 6: return Rad(f_);
      case 7: return JahrTippen();
      case 8: return Groesse();
      case 9: return Menue();
      default: return Reiter();
    }
  }

  int Zahl(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall_); }
  QPoint Punkt(const QWidget& w) { return {Zahl(std::max(1, w.width())), Zahl(std::max(1, w.height()))}; }
  void Protokoll(const QString& text) {
    if (protokoll_) std::fprintf(stderr, "%s\n", qPrintable(text));
  }
  static QString Name(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  }

  // A widget of `in` that the user can reach with the mouse.
  QWidget* Element(QWidget& in) {
    QList<QWidget*> kandidaten;
    for (QWidget* w : in.findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && w->window() == in.window() && !w->rect().isEmpty()) kandidaten << w;
    return kandidaten.isEmpty() ? &in : kandidaten[Zahl(static_cast<int>(kandidaten.size()))];
  }

  void Klick(QWidget& in) {
    QWidget* w = Element(in);
    const QPoint p = Punkt(*w);
    const Qt::MouseButton knopf = Zahl(8) == 0 ? Qt::RightButton : Qt::LeftButton;
    Protokoll(QStringLiteral("Klick %1 (%2, %3)").arg(Name(w)).arg(p.x()).arg(p.y()));
    if (Zahl(6) == 0)
      QTest::mouseDClick(w, knopf, {}, p);
    else
      QTest::mouseClick(w, knopf, {}, p);
  }

  // The mouse over the chart shown: the read-out.
  void Zeigen() {
    const QList<Diagrammbild*> bilder = f_.findChildren<Diagrammbild*>();
    for (Diagrammbild* bild : bilder)
      if (bild->isVisible())
        for (int i = Zahl(20); i >= 0; --i) {
          const QPoint p = Punkt(*bild);
          Protokoll(QStringLiteral("Maus %1 (%2, %3)").arg(Name(bild)).arg(p.x()).arg(p.y()));
          QTest::mouseMove(bild, p);
        }
  }

  void Taste(QWidget* an) {
    const auto& t = kTasten[Zahl(static_cast<int>(std::size(kTasten)))];
    Protokoll(QStringLiteral("Taste %1 %2 an %3").arg(t.taste, 0, 16).arg(t.mit.toInt(), 0, 16).arg(Name(an)));
    QTest::keyClick(an, t.taste, t.mit);
  }

  void Rad(QWidget& in) {
    QWidget* w = Element(in);
    const QPoint p = Punkt(*w);
    const int schritte = (Zahl(7) - 3) * 120;
    Protokoll(QStringLiteral("Rad %1 %2").arg(Name(w)).arg(schritte));
    QWheelEvent rad(p, w->mapToGlobal(p), {}, QPoint(0, schritte), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &rad);
  }

  // A year typed into the year field, also one outside 1997 … 2100.
  void JahrTippen() {
    auto& feld = f_.Element<QLineEdit>("JahrFeld");
    const QString jahr = QString::number(1990 + Zahl(125));
    Protokoll(QStringLiteral("Jahr %1").arg(jahr));
    QTest::mouseClick(&feld, Qt::LeftButton);
    feld.selectAll();
    QTest::keyClicks(&feld, jahr);
    QTest::keyClick(&feld, Zahl(5) == 0 ? Qt::Key_Escape : Qt::Key_Return);
  }

  // Any size between the window's smallest and the screen, or maximised and back.
  void Groesse() {
    if (Zahl(5) == 0) {
      Protokoll(QStringLiteral("Maximiert umschalten"));
      f_.setWindowState(f_.windowState() ^ Qt::WindowMaximized);
      return;
    }
    const QSize klein = f_.minimumSize(), gross = f_.screen()->availableGeometry().size().expandedTo(klein);
    const QSize neu(klein.width() + Zahl(gross.width() - klein.width() + 1),
                    klein.height() + Zahl(gross.height() - klein.height() + 1));
    Protokoll(QStringLiteral("Größe %1 × %2").arg(neu.width()).arg(neu.height()));
    f_.resize(neu);
  }

  void Reiter() {
    auto* reiter = f_.Element<QTabWidget>("RegisterKarten").tabBar();
    const int karte = Zahl(reiter->count());
    Protokoll(QStringLiteral("Reiter %1").arg(karte));
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(karte).center());
  }

  // A menu of the menu bar opened; the next steps act in it.
  void Menue() {
    QMenuBar* leiste = f_.menuBar();
    const QList<QAction*> menues = leiste->actions();
    QAction* menue = menues[Zahl(static_cast<int>(menues.size()))];
    Protokoll(QStringLiteral("Menü %1").arg(menue->text()));
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menue).center());
  }

  // An open list or menu: keys or clicks in it, or a click beside it.
  void PopupSchritt(QWidget& popup) {
    switch (Zahl(4)) {
      case 0: return Klick(popup);
      case 1: return Klick(f_);
      default: return Taste(&popup);
    }
  }

  // A modal dialog or a menu, within a step also with its own event loop: in a menu random
  // inputs; in a dialog up to five (no text typed into its fields, which would name folders at random),
  // then it is closed by Escape or reject().
  void DialogSchritt() {
    if (QWidget* popup = QApplication::activePopupWidget()) return PopupSchritt(*popup);
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (modal != offen_) {
      offen_ = modal;
      schritte_ = 0;
      Protokoll(QStringLiteral("Dialog %1").arg(Name(modal)));
      // Saving goes into the temporary folder, whatever else is chosen.
      if (auto* ziel = modal->findChild<QLineEdit*>(QStringLiteral("SpeichernZiel")))
        ziel->setText(QString::fromStdString(ausgabe_.string()));
    }
    ++schritte_;
    if (schritte_ <= 5 && Zahl(3) != 0) {
      QWidget* w = Element(*modal);
      if (qobject_cast<QLineEdit*>(w)) return;
      Protokoll(QStringLiteral("Klick im Dialog %1").arg(Name(w)));
      QTest::mouseClick(w, Qt::LeftButton, {}, Punkt(*w));
      return;
    }
    if (schritte_ <= 7 && Zahl(2) == 0) {
      Protokoll(QStringLiteral("Escape im Dialog"));
      QTest::keyClick(modal, Qt::Key_Escape);
      return;
    }
    Protokoll(QStringLiteral("Dialog geschlossen"));
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }

  PruefFenster& f_;
  std::mt19937_64 zufall_;
  bool protokoll_;
  std::filesystem::path ausgabe_;
  QTimer dialogTakt_;
  bool imSchritt_ = false;
  bool geplant_ = false;  // a dialog input is queued
  QWidget* offen_ = nullptr;  // the modal dialog the inputs go to
  int schritte_ = 0;
};

}  // namespace

class ZufallseingabeTest : public QObject {
  Q_OBJECT

 private slots:
  void zufaelligeEingaben() {
    const QByteArray vorgabe = qgetenv("VELMORA_ZUFALL_SAAT");
    const std::uint64_t saat = vorgabe.isEmpty() ? (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}()
                                                 : vorgabe.toULongLong();
    const int sekunden = qEnvironmentVariableIntValue("VELMORA_ZUFALL_SEKUNDEN");
    std::fprintf(stderr, "Zufallseingabe mit VELMORA_ZUFALL_SAAT=%llu\n", static_cast<unsigned long long>(saat));
    std::fflush(stderr);

    // Home, settings, data and caches in a temporary folder; the working folder is an empty one
    // of its own, the year files lie in a third.
    Zuhause zuhause;
    // The file dialogs open in the home folder, which must exist (else Qt opens the working
    // folder, where a click on "new folder" or "save" would leave something).
    for (const char* name : {"HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
      std::filesystem::create_directories(zuhause.Pfad() / name);
      qputenv(name, QByteArray::fromStdString((zuhause.Pfad() / name).string()));
    }
    TempVerzeichnis arbeitsordner, ausgabe, jahre;
    for (const char* datei : {"_2026.txt", "_2027.txt", "OBJEKTE.TXT"})
      std::filesystem::copy_file(std::filesystem::path(VELMORA_BEISPIELE) / datei, jahre / datei);
    // The element file remembered lies in the output folder, so that the file dialog of
    // "Komet / Kleinplanet" opens there: its button for a new folder makes one at once, and in the
    // working folder that would pass for a file the program wrote.
    std::filesystem::copy_file(std::filesystem::path(VELMORA_BEISPIELE) / "BAHNELEMENTE.TXT", ausgabe / "BAHNELEMENTE.TXT");
    zuhause.Einstellen("[Bahnelemente]\nDatei=" + (ausgabe / "BAHNELEMENTE.TXT").string() + "\n");
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QString::fromStdString(arbeitsordner.Pfad().string())));
    const auto jahreVorher = Bestand(jahre.Pfad());

    // "Ende" closes the window, which a step shows again; the event loops must not end with it.
    QApplication::setQuitOnLastWindowClosed(false);
    {
      const Wachhund wachhund(saat);
      auto f = Gestartet(jahre.Pfad(), 2026);
      QVERIFY(f->Bereit());
      Zufallslauf lauf(*f, saat, !vorgabe.isEmpty(), ausgabe.Pfad());
      const auto ende = Uhr::now() + std::chrono::seconds(sekunden > 0 ? sekunden : 30);
      int schritte = 0;
      while (Uhr::now() < ende) {
        lauf.Schritt();
        QTest::qWait(1 + schritte++ % 5);
      }
      std::fprintf(stderr, "%d Schritte, %lld Meldungen\n", schritte, static_cast<long long>(f->meldungen.size()));
    }

    QVERIFY(QDir::setCurrent(vorher));
    std::string entstanden;
    for (const auto& [name, stand] : Bestand(arbeitsordner.Pfad())) entstanden += " " + name;
    QVERIFY2(entstanden.empty(), ("Im Arbeitsordner ist etwas entstanden:" + entstanden).c_str());
    QVERIFY2(Bestand(jahre.Pfad()) == jahreVorher, "Der Ordner der Jahresdateien hat sich geändert.");
  }
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::ZufallseingabeTest)
#include "zufallseingabe_test.moc"
