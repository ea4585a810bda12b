#include "app/qt/fensterausgabe.h"

#include <QGuiApplication>
#include <vector>

#include "app/qt/druckausgabe.h"

namespace velmora {
namespace {

// The wait cursor while charts are drawn at a large scale and written.
class Sanduhr {
 public:
  Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

// The charts the print dialog asks for: pages 1 to 7 are the seven charts in the order of the
// tabs, "current page" is the chart shown.
std::vector<Diagramm> DruckAuswahl(const QPrinter& drucker, Diagramm gezeigt) {
  if (drucker.printRange() == QPrinter::CurrentPage) return {gezeigt};
  const QPageRanges seiten = drucker.pageRanges();
  std::vector<Diagramm> auswahl;
  for (int c = 0; c < kAnzahlDiagramme; ++c)
    if (drucker.printRange() != QPrinter::PageRange || seiten.isEmpty() || seiten.contains(c + 1))
      auswahl.push_back(static_cast<Diagramm>(c));
  return auswahl;
}

}  // namespace

Fensterausgabe::Fensterausgabe(QWidget& fenster, Planetenmodell& modell) : fenster_(fenster), modell_(modell) {}

Ergebnis<> Fensterausgabe::Drucken(Diagramm gezeigt, const Druckdialog& ausfuehren) {
  if (!drucker_) {
    drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker_->setPageSize(QPageSize(QPageSize::A4));
    drucker_->setPageOrientation(QPageLayout::Landscape);
    drucker_->setDocName(QStringLiteral("Velmora"));
    drucker_->setCreator(QStringLiteral("Velmora"));
  }
  // What the button promises: the chart shown, unless the user asks for other pages.
  drucker_->setPrintRange(QPrinter::CurrentPage);
  QPrintDialog dialog(drucker_.get(), &fenster_);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage |
                    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  dialog.setMinMax(1, kAnzahlDiagramme);
  if (!ausfuehren(dialog)) return {};
  const std::vector<Diagramm> auswahl = DruckAuswahl(*drucker_, gezeigt);
  const Sanduhr warten;
  return SeitenDrucken(*drucker_, modell_, auswahl);
}

Ergebnis<std::string> Fensterausgabe::Speichern(const Speicherauftrag& auftrag, Diagramm gezeigt) {
  const Sanduhr warten;
  return AuftragSpeichern(modell_, auftrag, gezeigt);
}

}  // namespace velmora
