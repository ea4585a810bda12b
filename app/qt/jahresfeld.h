// Jahresfeld: the year field of the main window. It shows the year and takes the keyboard: Up
// and Down step one year, PgUp and PgDn ten, within the range; a typed year goes there with
// Enter (one outside the range is refused with a note that says why). Esc or leaving the field
// brings the shown year back.
#pragma once

#include <QLineEdit>

namespace velmora {

class Jahresfeld : public QLineEdit {
  Q_OBJECT

 public:
  Jahresfeld(int minimum, int maximum, QWidget* parent = nullptr);

  // Shows `jahr` as the current year; emits nothing.
  void JahrZeigen(int jahr);

 signals:
  // The user asked for another year within the range.
  void Gewaehlt(int jahr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Waehlen(int jahr);

  int minimum_;
  int maximum_;
  int jahr_;
};

}  // namespace velmora
