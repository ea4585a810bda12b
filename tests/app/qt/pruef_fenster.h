// Test support for the window tests: the real main window with its messages recorded instead of
// shown in a modal box, every status text kept with whether the wait notice was on the screen,
// the dialog "Beobachtungsort" and the print dialog answered by the test, a fresh home (XDG folders) of its own, a
// folder of year files, and the window's controls looked up by name.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/qt/bittewartendialog.h"
#include "app/qt/formort.h"
#include "app/qt/formplaneten.h"
#include "tests/app/statusfolgen.h"
#include "tests/support/test_schrift.h"
#include "tests/support/testdateien.h"

namespace velmora::test {

inline const std::filesystem::path kJahresdatei = std::filesystem::path(VELMORA_FIXTURES) / "_2001.txt";

// Settings and data folder of their own while the object lives: XDG_CONFIG_HOME and
// XDG_DATA_HOME point into a new temporary folder, so no test sees or touches the user's.
class Zuhause : public TempVerzeichnis {
 public:
  Zuhause() {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((Pfad() / "config").string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((Pfad() / "data").string()));
  }
  std::filesystem::path Einstellungen() const { return Pfad() / "config" / "velmora" / "velmora.conf"; }
  std::filesystem::path Daten() const { return Pfad() / "data" / "velmora"; }
  // Writes the settings file by hand.
  void Einstellen(const std::string& inhalt) const {
    std::filesystem::create_directories(Einstellungen().parent_path());
    std::ofstream(Einstellungen()) << inhalt;
  }
};

class PruefFenster : public TFormPlaneten {
 public:
  // The dialog "Beobachtungsort", whenever it is open, is handed to `ortAntwort`, which fills
  // it and closes it; without one it is cancelled.
  PruefFenster(const std::filesystem::path& verzeichnis, int startjahr)
      : TFormPlaneten(TestSchrift(), verzeichnis, startjahr) {
    QObject::connect(&ortWaechter_, &QTimer::timeout, [this] {
      auto* dialog = findChild<TFormOrt*>();
      if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget() != dialog) return;
      ++ortDialoge;
      wartenBeimOrtDialog << WartenSichtbar();
      if (ortAntwort)
        ortAntwort(*dialog);
      else
        dialog->reject();
    });
    ortWaechter_.start(10);
  }

  void Status(std::string_view text) override {
    status << Text(text);
    wartenSichtbar << WartenSichtbar();
    TFormPlaneten::Status(text);
  }
  void MeldungZeigen(const QString& text, bool fehlerSymbol) override {
    meldungen << text;
    fehlerSymbole << fehlerSymbol;
    wartenBeiMeldung << WartenSichtbar();
  }
  // A question is recorded and answered with `bestaetigen`.
  bool Bestaetigen(const QString& frage) override {
    fragen << frage;
    return bestaetigen;
  }

  // The print dialog is never run: `druckAntwort` sets it up and says whether to print;
  // without one it is cancelled.
  bool DruckdialogAusfuehren(QPrintDialog& dialog) override {
    ++druckDialoge;
    return druckAntwort && druckAntwort(dialog);
  }

  // The wait notice of the start-up or the wait dialog of a year being made is on the screen.
  bool WartenSichtbar() const {
    const auto* warten = findChild<TBitteWartenDialog*>();
    const auto* erzeugung = findChild<TErzeugungsDialog*>();
    return (warten && warten->isVisible()) || (erzeugung && erzeugung->isVisible());
  }
  // The texts of the three status fields as the user sees them.
  QStringList Statusfelder() const {
    QStringList texte;
    for (const QLabel* panel : findChild<QStatusBar*>(QStringLiteral("StatusZeile"))->findChildren<QLabel*>())
      texte << panel->text();
    return texte;
  }
  // The last sequence has ended: the status line says so and the log agrees.
  bool Bereit() const {
    return !status.isEmpty() && status.back() == QStringLiteral("Bereit.") &&
           Statusfelder() == QStringList({QStringLiteral("Bereit."), QString(), QString()});
  }
  // Forgets what was recorded so far.
  void Vergessen() {
    status.clear();
    wartenSichtbar.clear();
    meldungen.clear();
    fehlerSymbole.clear();
    wartenBeiMeldung.clear();
    ortDialoge = 0;
    druckDialoge = 0;
    fragen.clear();
  }

  template <class T>
  T& Element(const char* name) {
    T* element = findChild<T*>(QString::fromLatin1(name));
    if (!element) qFatal("Kein Element %s", name);
    return *element;
  }
  // The tool bar's button of the action with the object name `aktion`.
  QToolButton& Werkzeugknopf(const char* aktion) {
    auto* knopf = qobject_cast<QToolButton*>(
        Element<QToolBar>("Werkzeugleiste").widgetForAction(&Element<QAction>(aktion)));
    if (!knopf) qFatal("Kein Werkzeugknopf für %s", aktion);
    return *knopf;
  }

  QStringList status;
  QList<bool> wartenSichtbar;  // at each status text
  QStringList meldungen;
  QList<bool> fehlerSymbole;   // of each message
  QList<bool> wartenBeiMeldung;  // whether a wait notice stood when each message came
  QList<bool> wartenBeimOrtDialog;
  int ortDialoge = 0;          // how often "Beobachtungsort" was opened
  std::function<void(TFormOrt&)> ortAntwort;
  int druckDialoge = 0;        // how often the print dialog was asked for
  std::function<bool(QPrintDialog&)> druckAntwort;
  QStringList fragen;        // the questions asked (files to replace)
  bool bestaetigen = false;  // their answer

 private:
  QTimer ortWaechter_;
  static QString Text(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }
};

// A status sequence of tests/app/statusfolgen.h as the window's log holds it.
inline QStringList Liste(const Texte& texte) {
  QStringList liste;
  for (const std::string& t : texte) liste << QString::fromStdString(t);
  return liste;
}

// A folder holding the test year file (of 2001, a year of 365 days) for each of `jahre`, its dates
// moved into that year.
class Jahresordner : public TempVerzeichnis {
 public:
  explicit Jahresordner(std::initializer_list<int> jahre) {
    std::ifstream in(kJahresdatei, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int jahr : jahre) {
      std::string verschoben = text;
      const std::string neu = "." + std::to_string(jahr);
      for (auto p = verschoben.find(".2001"); p != std::string::npos;
           p = verschoben.find(".2001", p + neu.size()))
        verschoben.replace(p, neu.size(), neu);
      Schreiben("_" + std::to_string(jahr) + ".txt", verschoben);
    }
  }
};

// The entry of the window's menus with this text.
inline QAction* Menuepunkt(PruefFenster& f, const QString& text) {
  for (QAction* menue : f.menuBar()->actions())
    for (QAction* punkt : menue->menu()->actions())
      if (punkt->text() == text) return punkt;
  return nullptr;
}

// Runs `oeffnen`, which opens a modal dialog, and returns the dialog that was modal meanwhile,
// closed with its "OK", or cancelled when it has none.
inline QWidget* ModalGeoeffnet(const std::function<void()>& oeffnen) {
  QWidget* modal = nullptr;
  QTimer nachOeffnen;  // fires inside the dialog's own event loop, if there is one
  nachOeffnen.setSingleShot(true);
  QObject::connect(&nachOeffnen, &QTimer::timeout, [&] {
    modal = QApplication::activeModalWidget();
    if (!modal) return;
    for (auto* knopf : modal->findChildren<QPushButton*>())
      if (knopf->text() == QStringLiteral("OK")) return knopf->click();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  nachOeffnen.start(0);
  oeffnen();
  nachOeffnen.stop();
  return modal;
}

// Shows a window for `startjahr` on `ordner` and waits until its start-up has ended and it has
// the keyboard; the caller checks Bereit().
inline std::unique_ptr<PruefFenster> Gestartet(const std::filesystem::path& ordner, int startjahr) {
  auto fenster = std::make_unique<PruefFenster>(ordner, startjahr);
  fenster->show();
  if (QTest::qWaitFor([&] { return fenster->Bereit(); }, 10000) &&
      !QTest::qWaitForWindowActive(fenster.get()))
    qWarning("Das Fenster hat die Tastatur nicht bekommen.");
  return fenster;
}

}  // namespace velmora::test
