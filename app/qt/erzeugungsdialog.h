// TErzeugungsDialog: the modal wait dialog while a year file is made: what is being computed, a
// progress bar and "Abbrechen". Closing it (Esc, the frame's close button) cancels as well. It is
// the window's Erzeugungsanzeige: the worker's reports reach the window's thread through its event
// loop.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <string>

#include "app/jahresbeschaffung.h"

namespace velmora {

class TErzeugungsDialog : public QDialog, public Erzeugungsanzeige {
  Q_OBJECT

 public:
  explicit TErzeugungsDialog(QWidget* parent = nullptr);

  // Erzeugungsanzeige: shown modal, the bar at 0; hidden without a cancel.
  void ErzeugungZeigen(int jahr, const std::string& ort) override;
  void Fortschritt(int prozent) override { balken_.setValue(prozent); }
  void ErzeugungSchliessen() override { hide(); }
  // Posted to this dialog's thread; a step still waiting when the dialog goes is dropped with it.
  void Zustellen(std::function<void()> schritt) override;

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
