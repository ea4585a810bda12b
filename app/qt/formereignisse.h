// TFormEreignisse: the dialog "Ereignisse JJJJ" of the menu "Hilfe": the selected object's events
// of the year, one a line as velmora-render --events prints them, in a read-only text that can be
// selected and copied ("Kopieren" takes all of it); "OK", Enter and Esc close it.
#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/planetenmodell.h"

namespace velmora {

class TFormEreignisse : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEreignisse(QWidget* parent = nullptr);

  // Shows the events of the model's year and object; `objektname` as the object list names it.
  void Fuellen(const Planetenmodell& modell, const QString& objektname);

 private:
  void AllesKopieren();

  // The layouts first: each widget below is destroyed before them and leaves its layout itself.
  QVBoxLayout spalte_{this};
  QHBoxLayout knoepfe_;
  QLabel ueberschrift_;
  QPlainTextEdit liste_;
  QPushButton kopierenKnopf_;
  QPushButton okKnopf_;
};

}  // namespace velmora
