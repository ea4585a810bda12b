// velmora: the desktop program. Loads the chart font, then shows the main window for today's
// year: the working folder's year files first, else those the window makes for the set site.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <chrono>
#include <string>

#include "app/qt/formplaneten.h"
#include "charts/schrift.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmora"));
  QApplication::setDesktopFileName(QStringLiteral("velmora"));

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
