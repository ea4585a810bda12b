#include "app/qt/formanltg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/qt/fenster.h"

namespace velmora {

TFormAnltg::TFormAnltg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormAnltg"));
  setWindowTitle(QStringLiteral("Anleitung"));
  setFont(Fensterschrift());
  resize(696, 322);

  text_.setText(QString::fromUtf8(
      "Erstellung der erforderlichen Datendatei(en) mithilfe des Freeware-Programms "
      "\"Ephemeris Tool\", Version 4 (Autor und Bezugsquelle siehe die Hilfe jenes Programms):"));
  text_.setWordWrap(true);
  okKnopf_.setText(QStringLiteral("OK"));
  // Default button for Enter; Esc rejects the dialog, which closes it as well.
  okKnopf_.setDefault(true);
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);

  // The layouts belong to the dialog through Qt's parent-child ownership; the widgets they
  // arrange are members.
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(&text_);
  spalte->addStretch();
  auto* zeile = new QHBoxLayout;
  zeile->addStretch();
  zeile->addWidget(&okKnopf_);
  zeile->addStretch();
  spalte->addLayout(zeile);

  BildschirmMitte(*this);
}

}  // namespace velmora
