// TAboutBox: the Info dialog of the menu "Hilfe": program picture, name, version, a few lines
// about the project and what the program is for; closed with "OK".
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace velmora {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 private:
  QFrame panel_{this};
  QLabel programIcon_{&panel_};
  QLabel productName_{&panel_};
  QLabel version_{&panel_};
  QLabel zeile1_{&panel_};
  QLabel zeile2_{&panel_};
  QLabel zeile3_{&panel_};
  QLabel zeile4_{&panel_};
  QLabel comments_{&panel_};
  QPushButton okButton_{this};
};

}  // namespace velmora
