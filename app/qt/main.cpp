// velmora: the desktop program. Loads the chart font, then shows the main window for today's
// year: the working folder's year files first, else those the window makes for the set site.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <chrono>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/befehlszeile.h"

#include "app/qt/formplaneten.h"
#include "charts/schrift.h"

namespace {

// velmora has no options of its own; Qt's (-platform, -style …) pass through to QApplication.
constexpr velmora::Programmtext kProgramm{
    "velmora",
    "Zeigt für ein Jahr, wann Sonne, Mond, Planeten und eigene Objekte am Himmel stehen, mit\n"
    "den Jahresdateien _JJJJ.txt des aktuellen Ordners (velmora-ephem schreibt sie).",
    {},
    "  cd ~/sterne && velmora\n"
    "      öffnet das Fenster mit dem laufenden Jahr und den Jahresdateien in ~/sterne\n",
    "  0  das Fenster wurde geschlossen\n"
    "  1  die Schrift der Diagramme fehlt\n"
    "  2  falscher Aufruf\n",
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == velmora::kHilfeOption.Name) {
      std::cout << velmora::Hilfetext(kProgramm);
      return 0;
    }
    if (argument == velmora::kVersionOption.Name) {
      std::cout << velmora::Versionstext("velmora");
      return 0;
    }
  }
  QApplication app(argc, argv);
  // What Qt did not take as its own is refused as the tools refuse it: a mistyped option must
  // not open the window as if nothing had been asked.
  if (const auto angaben = velmora::Zerlegen(std::vector<std::string>(argv + 1, argv + argc), kProgramm.Optionen);
      !angaben) {
    std::cerr << "velmora: " << angaben.Meldung() << '\n' << velmora::Aufruf(kProgramm);
    return 2;
  }
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QApplication::setDesktopFileName(QStringLiteral("velmora"));
  // Qt's own dialogs (printing, files) speak German like the rest of the program, whatever the
  // locale; without the translations installed they stay English.
  QTranslator qtTexte;
  if (qtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexte);

  const auto schrift = velmora::Schrift::Laden();
  if (!schrift) {
    QMessageBox::critical(nullptr, QStringLiteral("Fehler"), QString::fromStdString(schrift.Meldung()));
    return 1;
  }
  const std::chrono::year_month_day heute(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  velmora::TFormPlaneten fenster(*schrift, QDir::currentPath().toStdString(),
                                 static_cast<int>(heute.year()));
  fenster.show();
  return QApplication::exec();
}
