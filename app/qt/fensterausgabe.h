// Fensterausgabe: what the window's "Drucken" and "Speichern unter" do once the user has asked:
// the print dialog on the printer kept for the run, then the pages it asks for; the order of the
// dialog "Speichern unter" written. Both run under the wait cursor and give back what went wrong
// for the window to show.
#pragma once

#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "app/planetenmodell.h"
#include "app/speicherauftrag.h"
#include "charts/diagramm.h"
#include "platform/fehler.h"

namespace velmora {

class Fensterausgabe {
 public:
  // Runs the print dialog; true for "Drucken".
  using Druckdialog = std::function<bool(QPrintDialog&)>;

  // The print dialog opens over `fenster`; both must outlive the object.
  Fensterausgabe(QWidget& fenster, Planetenmodell& modell);

  // The print dialog, run by `ausfuehren`, with the chart `gezeigt` preselected, then the charts it
  // asks for at the printer's resolution. A cancelled dialog prints nothing and is no failure.
  Ergebnis<> Drucken(Diagramm gezeigt, const Druckdialog& ausfuehren);
  // Writes what `auftrag` asks for (AuftragSpeichern); gives back the status text.
  Ergebnis<std::string> Speichern(const Speicherauftrag& auftrag, Diagramm gezeigt);

 private:
  QWidget& fenster_;
  Planetenmodell& modell_;
  // Made at the first print, so that the start-up does not wait for the printing system; it
  // keeps the user's printer and settings for the run.
  std::unique_ptr<QPrinter> drucker_;
};

}  // namespace velmora
