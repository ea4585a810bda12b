// TFormSpeichern: the dialog "Speichern unter": which charts (the one shown or all six), as what
// (PNG pictures at scale 1 to 4, a PDF document of landscape A4 pages, or SVG drawings) and
// where. PNG and SVG files go into a folder under the names velmora-render gives them (BildName,
// SvgName), so that a folder holds one file of each chart; the PDF pages go into one file of the
// user's naming.
#pragma once

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/speicherauftrag.h"
#include "charts/diagramm.h"

namespace velmora {

class TFormSpeichern : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSpeichern(QWidget* parent = nullptr);

  // Before opening: the chart shown, which "the one shown" means and names.
  void GezeigtesSetzen(Diagramm gezeigt);
  // What the user chose; complete once the dialog was accepted.
  Speicherauftrag Auftrag() const;

 private:
  // The choices changed: the scale only for PNG, the target a folder (PNG) or a file (PDF) in
  // the folder it names now.
  void Anpassen();
  // Opens the file or folder dialog for the target.
  void Durchsuchen();
  // The folder the target field names: the field itself, or the folder of the PDF file.
  std::filesystem::path Ordner() const;

  Diagramm gezeigt_ = Diagramm::Sichtbarkeit;
  bool zielIstDatei_ = false;  // the target field names a PDF file, else a folder

  QLabel umfangBeschriftung_{QStringLiteral("Diagramme:"), this};
  QRadioButton gezeigtes_{this};
  QRadioButton alle_{QStringLiteral("alle sieben"), this};
  QButtonGroup umfang_{this};
  QLabel formatBeschriftung_{QStringLiteral("Format:"), this};
  QRadioButton png_{QStringLiteral("PNG-Bild"), this};
  QRadioButton pdf_{QStringLiteral("PDF (A4 quer)"), this};
  QRadioButton svg_{QStringLiteral("SVG"), this};
  QButtonGroup format_{this};
  QLabel massstabBeschriftung_{QString::fromUtf8("Maßstab:"), this};
  QComboBox massstab_{this};
  QLabel zielBeschriftung_{this};
  QLineEdit ziel_{this};
  QPushButton durchsuchenKnopf_{QString::fromUtf8("Durchsuchen…"), this};
  QLabel hinweis_{this};
  QPushButton speichernKnopf_{QStringLiteral("Speichern"), this};
  QPushButton abbrechenKnopf_{QStringLiteral("Abbrechen"), this};
};

}  // namespace velmora
