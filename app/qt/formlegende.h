// TFormLegende: the legend of the charts: what each curve, line and area means, in three groups
// (planet, Jupiter, surroundings). Opened modally from the tool bar and without modality from
// the menu or F1; "OK", Enter and Esc close it.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace velmora {

class TFormLegende : public QDialog {
  Q_OBJECT

 public:
  explicit TFormLegende(QWidget* parent = nullptr);

 private:
  QPushButton button1_{this};
};

}  // namespace velmora
