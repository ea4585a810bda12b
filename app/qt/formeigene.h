// TFormEigene: the entry dialog of an own object: a name, right ascension (h m s) and
// declination (sign, ° ' "). "Laden" offers the catalogue; "OK" hands the name to the main
// window, which makes it the tenth object. The fields keep their contents between openings.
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
  void Button1Click();

  QLabel label1_{QStringLiteral("Name"), this};
  QLineEdit eigName_{QStringLiteral("-Eigene-"), this};
  QLabel label2_{QStringLiteral("RA"), this};
  QLineEdit raHH_{this};
  QLineEdit raMM_{this};
  QLineEdit raSS_{this};
  QLabel label4_{QStringLiteral(":"), this};
  QLabel label5_{QStringLiteral(":"), this};
  QLabel label3_{QStringLiteral("DE"), this};
  QGroupBox dePlusMinus_{this};
  QRadioButton plus_{QStringLiteral("+"), &dePlusMinus_};
  QRadioButton minus_{QStringLiteral("-"), &dePlusMinus_};
  QLineEdit deGR_{this};
  QLineEdit deMM_{this};
  QLineEdit deSS_{this};
  QLabel label6_{QStringLiteral("°"), this};
  QLabel label7_{QStringLiteral("'"), this};
  QLabel label8_{QStringLiteral("\""), this};
  QPushButton button1_{QStringLiteral("OK"), this};
  QPushButton btLaden_{QStringLiteral("Laden"), this};
};

}  // namespace velmora
