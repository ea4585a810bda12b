/*
 * Edits the observing conditions in a dialog with fixed positions. Setzen() loads the fields
 * together with a profile already read, and the two getters give the result back, one as settings
 * with the file's name, the other with the profile itself. The name in the field and profil_ can
 * differ while the user edits; Uebernehmen() brings them together before it accepts.
 */
#include "app/qt/formbeobachtung.h"

#include <QDir>
#include <QFileDialog>

#include "app/qt/fenster.h"
#include "import/horizontdatei.h"

namespace velmora {

TFormBeobachtung::TFormBeobachtung(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormBeobachtung"));
  setWindowTitle(QStringLiteral("Beobachtungsbedingungen"));
  setFont(Fensterschrift());
  // Fixed because the controls stand at absolute places: the right-hand ones end at x = 472 (384 +
  // 88, 397 + 75), which leaves the same margin of 8 as on the left.
  setFixedSize(480, 274);

  hoeheBeschriftung_.setGeometry(8, 13, 110, 16);
  hoehe_.setObjectName(QStringLiteral("BeobachtungMindesthoehe"));
  hoehe_.setRange(0, 80);
  hoehe_.setSuffix(QString::fromUtf8("°"));
  hoehe_.setGeometry(120, 10, 70, 22);
  profilBeschriftung_.setGeometry(8, 45, 110, 16);
  profilDatei_.setObjectName(QStringLiteral("BeobachtungProfil"));
  profilDatei_.setPlaceholderText(QStringLiteral("keines: der mathematische Horizont"));
  profilDatei_.setGeometry(120, 42, 258, 22);
  // A push button in a dialog otherwise becomes the default while it has the focus, and Enter
  // would open the file dialog instead of pressing "OK".
  profilKnopf_.setAutoDefault(false);
  profilKnopf_.setGeometry(384, 41, 88, 24);
  mondfrei_.setObjectName(QStringLiteral("BeobachtungMondfrei"));
  mondfrei_.setGeometry(120, 74, 352, 20);
  hinweis_.setText(QString::fromUtf8(
      "Das Sichtbarkeitsdiagramm zeigt hellgrün nur, wann das Objekt höher steht als die "
      "Mindesthöhe und der Horizont in seiner Richtung, bei dunklem Himmel und, mit „Mondlicht "
      "meiden“, ohne Mond. Das Horizontprofil ist eine Textdatei mit Zeilen „Azimut Höhe“ in "
      "Grad (Azimut von Nord über Ost)."));
  hinweis_.setWordWrap(true);
  hinweis_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hinweis_.setGeometry(8, 104, 464, 76);
  fehler_.setObjectName(QStringLiteral("BeobachtungFehler"));
  fehler_.setStyleSheet(QStringLiteral("color: #b00000;"));
  fehler_.setWordWrap(true);
  fehler_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fehler_.setGeometry(8, 184, 464, 48);
  okKnopf_.setDefault(true);
  okKnopf_.setGeometry(316, 240, 75, 25);
  abbrechenKnopf_.setGeometry(397, 240, 75, 25);

  connect(&profilKnopf_, &QPushButton::clicked, this, &TFormBeobachtung::ProfilWaehlen);
  connect(&okKnopf_, &QPushButton::clicked, this, &TFormBeobachtung::Uebernehmen);
  connect(&abbrechenKnopf_, &QPushButton::clicked, this, &QDialog::reject);
}

// The spin box clamps to its range, so an altitude of 85 would show as 80. The message is cleared
// so that one from an earlier attempt does not show again.
void TFormBeobachtung::Setzen(const Beobachtungseinstellung& e, const Horizontprofil& profil) {
  hoehe_.setValue(e.Mindesthoehe);
  profilDatei_.setText(QString::fromStdString(e.Horizontprofil.string()));
  mondfrei_.setChecked(e.Mondfrei);
  profil_ = profil;
  fehler_.clear();
}

// Trimmed, so that a field holding just spaces counts as no profile.
Beobachtungseinstellung TFormBeobachtung::Einstellung() const {
  return {hoehe_.value(), profilDatei_.text().trimmed().toStdString(), mondfrei_.isChecked()};
}

// Takes the profile last set or read, not the name typed since; hence valid after Uebernehmen()
// has accepted.
Beobachtungsbedingungen TFormBeobachtung::Bedingungen() const {
  return {static_cast<double>(hoehe_.value()), profil_, mondfrei_.isChecked()};
}

void TFormBeobachtung::ProfilWaehlen() {
  // Without a profile yet in the user's home folder, as the other file dialogs, not in the
  // folder the program was started from.
  const QString gewaehlt = profilDatei_.text().trimmed();
  const QString datei = QFileDialog::getOpenFileName(this, QString::fromUtf8("Horizontprofil öffnen"),
                                                     gewaehlt.isEmpty() ? QDir::homePath() : gewaehlt,
                                                     QStringLiteral("Textdateien (*.txt *.hzn);;Alle Dateien (*)"));
  // A cancelled file dialog returns an empty name and leaves the field alone. The chosen file is
  // not read until "OK".
  if (!datei.isEmpty()) profilDatei_.setText(datei);
}

void TFormBeobachtung::Uebernehmen() {
  // Taken from Einstellung(), so that the file read here is the very one the caller is given,
  // trimmed alike.
  const std::filesystem::path datei = Einstellung().Horizontprofil;
  if (datei.empty()) {
    profil_ = {};
  } else {
    auto gelesen = HorizontprofilLesen(datei);
    if (!gelesen) {
      fehler_.setText(QString::fromStdString(gelesen.Meldung()));
      // Leaves before profil_ is assigned and without accept().
      return;
    }
    profil_ = std::move(*gelesen);
  }
  fehler_.clear();
  accept();
}

}  // namespace velmora
