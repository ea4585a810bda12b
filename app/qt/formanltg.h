// TFormAnltg: the instructions dialog of the menu "Hilfe": one line on how the year files are
// made, and "OK" at the bottom (Enter and Esc close it too). The window can be resized.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace velmora {

class TFormAnltg : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAnltg(QWidget* parent = nullptr);

 private:
  QLabel text_;
  QPushButton button1_;
};

}  // namespace velmora
