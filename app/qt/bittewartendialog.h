// TBitteWartenDialog: the wait notice of the start-up, a borderless box with the program picture
// and "Bitte warten ...", shown while the start-up sequence runs.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>

namespace velmora {

class TBitteWartenDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TBitteWartenDialog(QWidget* parent = nullptr);

 private:
  QFrame rahmen_{this};
  QLabel bild_{&rahmen_};
  QLabel text_{&rahmen_};
};

}  // namespace velmora
