// TAboutBox: the Info dialog of the menu "Hilfe": program picture, name, version, a few lines
// about the project and what the program is for; closed with "OK".
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace velmora {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

 private:
  QFrame rahmen_{this};
  QLabel programmbild_{&rahmen_};
  QLabel programmname_{&rahmen_};
  QLabel version_{&rahmen_};
  std::array<QLabel, 4> projektZeilen_;  // about the project, children of the frame
  QLabel zweck_{&rahmen_};
  QPushButton okKnopf_{this};
};

}  // namespace velmora
