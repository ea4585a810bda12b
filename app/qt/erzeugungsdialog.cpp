/*
 * Shows the progress of a running computation and turns each way of dismissing the dialog into one
 * cancel signal. ErzeugungZeigen resets and shows it for each run, so one instance can be reused.
 */
#include "app/qt/erzeugungsdialog.h"

#include <QMetaObject>

#include "app/qt/fenster.h"

namespace velmora {

TErzeugungsDialog::TErzeugungsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ErzeugungsDialog"));
  setWindowTitle(QStringLiteral("Bitte warten"));
  setFont(Fensterschrift());
  setModal(true);
  setFixedSize(340, 110);
  text_.setGeometry(12, 10, 316, 32);
  text_.setWordWrap(true);
  balken_.setObjectName(QStringLiteral("Fortschritt"));
  balken_.setRange(0, 100);
  balken_.setGeometry(12, 46, 316, 18);
  abbrechenKnopf_.setGeometry(132, 74, 75, 25);
  connect(&abbrechenKnopf_, &QPushButton::clicked, this, &TErzeugungsDialog::reject);
}

void TErzeugungsDialog::ErzeugungZeigen(int jahr, const std::string& ort) {
  text_.setText(QString::fromUtf8("Die Jahresdatei %1 für %2 wird berechnet …").arg(jahr).arg(QString::fromStdString(ort)));
  balken_.setValue(0);
  BildschirmMitte(*this);
  // Unlike exec(), show() returns at once, so the caller goes on while the dialog blocks input to
  // the other windows.
  show();
}

void TErzeugungsDialog::Zustellen(std::function<void()> schritt) {
  // Queued even when called from the dialog's own thread: the step never runs inside this call.
  QMetaObject::invokeMethod(this, std::move(schritt), Qt::QueuedConnection);
}

void TErzeugungsDialog::reject() {
  // Hides the dialog first, so receivers of Abgebrochen find it already closed.
  QDialog::reject();
  emit Abgebrochen();
}

}  // namespace velmora
