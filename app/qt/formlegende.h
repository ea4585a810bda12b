// TFormLegende: the legend of the charts, what each curve, line and area means; modal from the
// tool bar, without modality from the menu or F1.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace velmora {

class TFormLegende : public QDialog {
  Q_OBJECT

 public:
  explicit TFormLegende(QWidget* parent = nullptr);

 private:
  QPushButton okKnopf_{this};
};

}  // namespace velmora
