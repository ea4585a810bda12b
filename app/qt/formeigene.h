// TFormEigene: the entry dialog of an own object (name, right ascension, declination); "OK"
// hands the name and the coordinates to the main window, "Laden" offers the catalogue, and
// "Komet / Kleinplanet" the bodies of an element file.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "sky/fixstern.h"

namespace velmora {

class TFormEigene : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEigene(QWidget* parent = nullptr);

  // A catalogue entry chosen in TFormObjLaden: the name, and its coordinates spread over the
  // fields and the sign, rounded to the second. Coordinates that cannot be read leave the
  // fields empty, and that is reported.
  void KatalogEintragSetzen(const QString& name, const QString& rektaszension,
                            const QString& deklination);

 signals:
  void KatalogGewuenscht();  // "Laden"
  void KleinkoerperGewuenscht();  // "Komet / Kleinplanet"
  // "OK" with a name that is not empty and valid coordinates.
  void ObjektUebernommen(const QString& name, const velmora::Sternort& ort);
  // What is wrong with the entry, in German, for the main window's message box.
  void Ungueltig(const QString& meldung);

 private:
  // "OK": hands on the name and the coordinates and closes the dialog; with an empty name it
  // closes without a change, with wrong coordinates it says why and stays open.
  void Uebernehmen();

  QLabel nameBeschriftung_{QStringLiteral("Name"), this};
  QLineEdit name_{QStringLiteral("-Eigene-"), this};
  QLabel raBeschriftung_{QStringLiteral("RA"), this};
  QLineEdit raStunden_{this};
  QLineEdit raMinuten_{this};
  QLineEdit raSekunden_{this};
  QLabel raStundenZeichen_{QStringLiteral(":"), this};
  QLabel raMinutenZeichen_{QStringLiteral(":"), this};
  QLabel deBeschriftung_{QStringLiteral("DE"), this};
  QGroupBox deVorzeichen_{this};
  QRadioButton plus_{QStringLiteral("+"), &deVorzeichen_};
  QRadioButton minus_{QStringLiteral("-"), &deVorzeichen_};
  QLineEdit deGrad_{this};
  QLineEdit deMinuten_{this};
  QLineEdit deSekunden_{this};
  QLabel gradZeichen_{QStringLiteral("°"), this};
  QLabel bogenminutenZeichen_{QStringLiteral("'"), this};
  QLabel bogensekundenZeichen_{QStringLiteral("\""), this};
  QPushButton okKnopf_{QStringLiteral("OK"), this};
  QPushButton ladenKnopf_{QStringLiteral("Laden"), this};
  QPushButton kleinkoerperKnopf_{QStringLiteral("Komet / Kleinplanet"), this};
};

}  // namespace velmora
