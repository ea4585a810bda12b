#include "app/qt/bittewartendialog.h"

#include "app/qt/fenster.h"

namespace velmora {

TBitteWartenDialog::TBitteWartenDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("BitteWartenDialog"));
  setFont(Fensterschrift());
  setFixedSize(194, 98);
  // A notice only: the main window keeps the keyboard focus while it is shown and after.
  setAttribute(Qt::WA_ShowWithoutActivating);

  rahmen_.setFrameStyle(QFrame::Panel | QFrame::Raised);
  rahmen_.setLineWidth(2);
  rahmen_.setGeometry(0, 0, 194, 98);
  bild_.setPixmap(Programmbild(64));
  bild_.setGeometry(16, 17, 64, 64);
  text_.setText(QStringLiteral("Bitte warten ..."));
  text_.setGeometry(92, 17, 94, 64);

  BildschirmMitte(*this);
}

}  // namespace velmora
