/*
 * Carries coordinates both ways between two-digit entry fields and a Sternort. A catalogue entry
 * arrives as text, is parsed and spread over the fields; OK reads the fields back and hands the
 * position on by signal. The widgets hold the only state, so a loaded entry can still be edited
 * before OK. Errors leave as text through Ungueltig instead of being shown here.
 */
#include "app/qt/formeigene.h"

#include "app/eigenes_objekt.h"
#include "app/qt/fenster.h"

namespace velmora {

TFormEigene::TFormEigene(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormEigene"));
  setWindowTitle(QStringLiteral("Eigene Objekte"));
  setFont(Fensterschrift());
  setFixedSize(251, 245);

  nameBeschriftung_.move(8, 8);
  name_.setObjectName(QStringLiteral("Name"));
  name_.setGeometry(88, 8, 121, 21);

  // Two digits each, a blank shown as "_"; the mask also trims whatever else is assigned.
  const struct {
    QLineEdit* feld;
    const char* name;
    int links;
    int oben;
  } felder[] = {{&raStunden_, "RaStunden", 88, 48},  {&raMinuten_, "RaMinuten", 128, 48},
                {&raSekunden_, "RaSekunden", 168, 48}, {&deGrad_, "DeGrad", 88, 88},
                {&deMinuten_, "DeMinuten", 128, 88},   {&deSekunden_, "DeSekunden", 168, 88}};
  for (const auto& f : felder) {
    f.feld->setObjectName(QString::fromLatin1(f.name));
    // A "0" in a Qt input mask permits a digit but does not demand one, so a field can be left
    // blank; Uebernehmen has to cope with that.
    f.feld->setInputMask(QStringLiteral("00;_"));
    f.feld->setText(QStringLiteral("00"));
    f.feld->setGeometry(f.links, f.oben, 25, 21);
  }

  raBeschriftung_.move(16, 56);
  raStundenZeichen_.move(120, 56);
  raMinutenZeichen_.move(160, 56);
  deBeschriftung_.move(16, 96);
  gradZeichen_.move(120, 96);
  bogenminutenZeichen_.move(160, 96);
  bogensekundenZeichen_.move(200, 96);
  // move() sets no size; adjustSize shrinks each label to its text, so that it does not overlap
  // the field to its right.
  for (QLabel* l : {&nameBeschriftung_, &raBeschriftung_, &deBeschriftung_, &raStundenZeichen_, &raMinutenZeichen_, &gradZeichen_, &bogenminutenZeichen_, &bogensekundenZeichen_})
    l->adjustSize();

  deVorzeichen_.setObjectName(QStringLiteral("DeVorzeichen"));
  deVorzeichen_.setGeometry(40, 72, 41, 57);
  // The buttons are children of the group box: their places count from its corner (8, 10 is 48, 82
  // in the dialog), and the shared parent makes them exclude each other.
  plus_.setGeometry(8, 10, 30, 20);
  minus_.setGeometry(8, 32, 30, 20);
  plus_.setChecked(true);

  okKnopf_.setObjectName(QStringLiteral("OkKnopf"));
  okKnopf_.setDefault(true);
  okKnopf_.setGeometry(144, 152, 75, 25);
  ladenKnopf_.setObjectName(QStringLiteral("LadenKnopf"));
  // An auto-default button becomes the default while it has the focus, and Enter would then press
  // it instead of "OK".
  ladenKnopf_.setAutoDefault(false);
  ladenKnopf_.setGeometry(24, 152, 75, 25);
  connect(&okKnopf_, &QPushButton::clicked, this, &TFormEigene::Uebernehmen);
  kleinkoerperKnopf_.setObjectName(QStringLiteral("KleinkoerperKnopf"));
  kleinkoerperKnopf_.setAutoDefault(false);
  kleinkoerperKnopf_.setGeometry(24, 188, 195, 25);
  connect(&ladenKnopf_, &QPushButton::clicked, this, &TFormEigene::KatalogGewuenscht);
  connect(&kleinkoerperKnopf_, &QPushButton::clicked, this, &TFormEigene::KleinkoerperGewuenscht);

  BildschirmMitte(*this);
}

// The name is taken over even when the coordinates cannot be read. Ungueltig goes out last, when
// the fields already show their final state.
void TFormEigene::KatalogEintragSetzen(const QString& name, const QString& rektaszension,
                                       const QString& deklination) {
  name_.setText(name);
  const auto ort = SternortLesen({name.toStdString(), rektaszension.toStdString(), deklination.toStdString()});
  // Old coordinates must not stay behind under the new name.
  const bool gelesen = ort.Ok();
  // Pads to two digits, 7 giving "07"; after a failed reading it gives an empty text instead of a
  // misleading "00".
  const auto zwei = [gelesen](int wert) {
    return gelesen ? QStringLiteral("%1").arg(wert, 2, 10, QLatin1Char('0')) : QString();
  };
  const SternortFelder f = ort ? FelderVon(*ort) : SternortFelder{};
  raStunden_.setText(zwei(f.Stunden));
  raMinuten_.setText(zwei(f.Minuten));
  raSekunden_.setText(zwei(f.Sekunden));
  (f.Negativ ? minus_ : plus_).setChecked(true);
  deGrad_.setText(zwei(f.Grad));
  deMinuten_.setText(zwei(f.Bogenminuten));
  deSekunden_.setText(zwei(f.Bogensekunden));
  if (!ort) emit Ungueltig(QString::fromStdString(ort.Meldung()));
}

void TFormEigene::Uebernehmen() {
  const QString name = name_.text();
  if (name.isEmpty()) {
    reject();
    return;
  }
  // A blank field gives -1, which two masked digits cannot produce, so it stays distinct from an
  // entered 0.
  const auto zahl = [](const QLineEdit& feld) {
    bool ok = false;
    const int wert = feld.text().toInt(&ok);
    return ok ? wert : -1;
  };
  // The sign travels as a flag of its own, because the degrees cannot carry it: in -0° 30' the
  // number 0 has no sign.
  const auto ort = SternortAusFeldern({zahl(raStunden_), zahl(raMinuten_), zahl(raSekunden_), minus_.isChecked(),
                                       zahl(deGrad_), zahl(deMinuten_), zahl(deSekunden_)});
  if (!ort) {
    emit Ungueltig(QString::fromStdString(ort.Meldung()));
    return;
  }
  emit ObjektUebernommen(name, *ort);
  accept();
}

}  // namespace velmora
