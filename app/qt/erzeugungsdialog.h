// TErzeugungsDialog: the modal wait dialog while a year file is made: what is being computed, a
// progress bar and "Abbrechen". Closing it (Esc, the frame's close button) cancels as well.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace velmora {

class TErzeugungsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TErzeugungsDialog(QWidget* parent = nullptr);

  // Shows the dialog, modal, for the year `jahr` of the site `ort`, the bar at 0.
  void Zeigen(int jahr, const QString& ort);
  void Fortschritt(int prozent) { balken_.setValue(prozent); }
  // Hides the dialog without a cancel.
  void Schliessen() { hide(); }

 signals:
  void Abgebrochen();

 protected:
  void reject() override;

 private:
  QLabel text_{this};
  QProgressBar balken_{this};
  QPushButton abbrechenKnopf_{QStringLiteral("Abbrechen"), this};
};

}  // namespace velmora
