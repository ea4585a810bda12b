// AufAbPfeile: two arrow buttons, one above the other, that step a whole number by one within a
// range and stop at its ends; the window shows the number in the text field beside them.
#pragma once

#include <QToolButton>
#include <QWidget>

namespace velmora {

class AufAbPfeile : public QWidget {
  Q_OBJECT

 public:
  AufAbPfeile(int minimum, int maximum, int position, QWidget* parent = nullptr);

  int Position() const { return position_; }
  // Sets the number, kept within the range; emits nothing.
  void PositionSetzen(int position);
  // Releases an arrow held down, which stops its auto-repeat.
  void Loslassen();

 signals:
  // The user moved the number with an arrow; not emitted at either end of the range.
  void Geaendert(int position);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Zaehlen(int richtung);

  int minimum_;
  int maximum_;
  int position_;
  QToolButton auf_{this};
  QToolButton ab_{this};
};

}  // namespace velmora
