#include "app/qt/jahresfeld.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <algorithm>

#include "app/qt/fenster.h"

namespace velmora {

// The field stays empty until the first JahrZeigen.
Jahresfeld::Jahresfeld(int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum), jahr_(minimum) {
  setMaxLength(4);
  // Owned by the field through Qt's parent-child ownership.
  setValidator(new QIntValidator(0, 9999, this));
}

void Jahresfeld::JahrZeigen(int jahr) {
  jahr_ = jahr;
  setText(QString::number(jahr));
}

// Clamping shortens a step at either end: with maximum 2100, PgUp from 2095 gives 2100, and a
// second PgUp emits nothing.
void Jahresfeld::Waehlen(int jahr) {
  jahr = std::clamp(jahr, minimum_, maximum_);
  const bool anders = jahr != jahr_;
  JahrZeigen(jahr);
  if (anders) emit Gewaehlt(jahr);
}

void Jahresfeld::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: Waehlen(jahr_ + 1); return;
    case Qt::Key_Down: Waehlen(jahr_ - 1); return;
    case Qt::Key_PageUp: Waehlen(jahr_ + 10); return;
    case Qt::Key_PageDown: Waehlen(jahr_ - 10); return;
    case Qt::Key_Escape: JahrZeigen(jahr_); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      bool ok = false;
      const int jahr = text().toInt(&ok);
      // A year outside the range is not clamped: the user meant another year than either end.
      // The shown year comes back, and a note says why.
      if (ok && jahr >= minimum_ && jahr <= maximum_) {
        Waehlen(jahr);
      } else {
        const QString bereich = QStringLiteral("%1 bis %2").arg(minimum_).arg(maximum_);
        Hinweisen(*this, (ok ? QString::fromUtf8("Das Jahr %1 liegt außerhalb von %2").arg(jahr).arg(bereich)
                             : QString::fromUtf8("Bitte ein Jahr von %1 eingeben").arg(bereich)) +
                             QString::fromUtf8("; es bleibt %1.").arg(jahr_));
        JahrZeigen(jahr_);
      }
      selectAll();
      return;
    }
    default: QLineEdit::keyPressEvent(event);
  }
}

void Jahresfeld::focusOutEvent(QFocusEvent* event) {
  JahrZeigen(jahr_);
  QLineEdit::focusOutEvent(event);
}

}  // namespace velmora
