// TFormBeobachtung: the dialog "Beobachtungsbedingungen": the minimum altitude, the site's horizon
// profile (a file of "Azimut Höhe" lines) and "Mondlicht meiden". A profile that cannot be read
// is refused with its file, line and text shown below the fields; the dialog stays open and the
// profile in force stays.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/beobachtung.h"
#include "app/qt/einstellungen.h"

namespace velmora {

class TFormBeobachtung : public QDialog {
  Q_OBJECT

 public:
  explicit TFormBeobachtung(QWidget* parent = nullptr);

  // Fills the fields from `e`, whose profile, read, is `profil`.
  void Setzen(const Beobachtungseinstellung& e, const Horizontprofil& profil);
  // What the fields hold, and the conditions with the profile read; valid once accepted.
  Beobachtungseinstellung Einstellung() const;
  Beobachtungsbedingungen Bedingungen() const;

 private:
  void ProfilWaehlen();
  // Reads the profile named in its field and accepts, or shows why it cannot be read.
  void Uebernehmen();

  QLabel hoeheBeschriftung_{QString::fromUtf8("Mindesthöhe:"), this};
  QSpinBox hoehe_{this};
  QLabel profilBeschriftung_{QStringLiteral("Horizontprofil:"), this};
  QLineEdit profilDatei_{this};
  QPushButton profilKnopf_{QString::fromUtf8("Auswählen…"), this};
  QCheckBox mondfrei_{QStringLiteral("Mondlicht meiden"), this};
  QLabel hinweis_{this};
  QLabel fehler_{this};
  QPushButton okKnopf_{QStringLiteral("OK"), this};
  QPushButton abbrechenKnopf_{QStringLiteral("Abbrechen"), this};
  Horizontprofil profil_;
};

}  // namespace velmora
