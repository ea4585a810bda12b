// TFormAnltg: the instructions dialog of the menu "Hilfe": how the year files are made; "OK",
// Enter and Esc close it.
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
  QPushButton okKnopf_;
};

}  // namespace velmora
