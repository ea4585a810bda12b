#include "app/qt/formeigene.h"

#include "app/qt/fenster.h"

namespace velmora {

TFormEigene::TFormEigene(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("formEigene"));
  setWindowTitle(QStringLiteral("Eigene Objekte"));
  setFont(Fensterschrift());
  setFixedSize(251, 213);

  label1_.move(8, 8);
  eigName_.setObjectName(QStringLiteral("EigName"));
  eigName_.setGeometry(88, 8, 121, 21);

  // Two digits each, a blank shown as "_"; the mask also trims whatever else is assigned.
  const struct {
    QLineEdit* feld;
    const char* name;
    int links;
    int oben;
  } felder[] = {{&raHH_, "raHH", 88, 48}, {&raMM_, "raMM", 128, 48}, {&raSS_, "raSS", 168, 48},
                {&deGR_, "deGR", 88, 88}, {&deMM_, "deMM", 128, 88}, {&deSS_, "deSS", 168, 88}};
  for (const auto& f : felder) {
    f.feld->setObjectName(QString::fromLatin1(f.name));
    f.feld->setInputMask(QStringLiteral("00;_"));
    f.feld->setText(QStringLiteral("00"));
    f.feld->setGeometry(f.links, f.oben, 25, 21);
  }

  label2_.move(16, 56);
  label4_.move(120, 56);
  label5_.move(160, 56);
  label3_.move(16, 96);
  label6_.move(120, 96);
  label7_.move(160, 96);
  label8_.move(200, 96);
  for (QLabel* l : {&label1_, &label2_, &label3_, &label4_, &label5_, &label6_, &label7_, &label8_})
    l->adjustSize();

  dePlusMinus_.setObjectName(QStringLiteral("dePlusMinus"));
  dePlusMinus_.setGeometry(40, 72, 41, 57);
  plus_.setGeometry(8, 10, 30, 20);
  minus_.setGeometry(8, 32, 30, 20);
  plus_.setChecked(true);

  button1_.setObjectName(QStringLiteral("Button1"));
  button1_.setDefault(true);
  button1_.setGeometry(144, 152, 75, 25);
  btLaden_.setObjectName(QStringLiteral("btLaden"));
  btLaden_.setAutoDefault(false);
  btLaden_.setGeometry(24, 152, 75, 25);
  connect(&button1_, &QPushButton::clicked, this, &TFormEigene::Button1Click);
  connect(&btLaden_, &QPushButton::clicked, this, &TFormEigene::KatalogGewuenscht);

  BildschirmMitte(*this);
}

void TFormEigene::KatalogEintragSetzen(const QString& name, const QString& rektaszension,
                                       const QString& deklination) {
  eigName_.setText(name);
  raHH_.setText(rektaszension);
  deGR_.setText(deklination);
}

void TFormEigene::Button1Click() {
  // Only the name counts: the charts of an own object do not depend on its coordinates.
  const QString name = eigName_.text();
  if (!name.isEmpty()) emit ObjektUebernommen(name);
  accept();
}

}  // namespace velmora
