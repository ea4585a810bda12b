// TFormEigene: the entry dialog of an own object (name, right ascension, declination); "OK"
// hands the name to the main window, "Laden" offers the catalogue.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

class TFormEigene : public QDialog {
  Q_OBJECT

 public:
  explicit TFormEigene(QWidget* parent = nullptr);

  // A catalogue entry chosen in TFormObjLaden: the name, and the whole right-ascension and
  // declination lines into the hour and degree fields, whose two-digit mask keeps what fits.
  // The other coordinate fields and the sign stay as they are.
  void KatalogEintragSetzen(const QString& name, const QString& rektaszension,
                            const QString& deklination);

 signals:
  void KatalogGewuenscht();                     // "Laden"
  void ObjektUebernommen(const QString& name);  // "OK" with a name that is not empty

 private:
  // "OK": hands on the name, if there is one, and closes the dialog.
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
};

}  // namespace velmora
