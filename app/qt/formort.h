// TFormOrt: the dialog "Beobachtungsort". A searchable list of towns fills the site fields (name,
// latitude, longitude, height), which take coordinates as people write them; below, the Great
// Red Spot's longitude, date and drift. A wrong entry is marked and explained in German, and
// OK stays disabled until every field is valid. "Jahresdateien des Arbeitsordners verwenden"
// closes it too, asking to drop the site from the settings.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/qt/einstellungen.h"

namespace velmora {

class TFormOrt : public QDialog {
  Q_OBJECT

 public:
  explicit TFormOrt(QWidget* parent = nullptr);

  // Fills the fields from `e`; without a site its fields stay empty. `ortEingestellt`: the
  // settings hold a site, which the way back to the working folder's files would remove.
  void Setzen(const Einstellungen& e, bool ortEingestellt);
  // What the fields hold; complete once OK is enabled.
  Einstellungen Eingabe() const;
  // The dialog was closed with "Jahresdateien des Arbeitsordners verwenden".
  bool ArbeitsordnerGewaehlt() const { return arbeitsordnerGewaehlt_; }

 private:
  void ListeFiltern(const QString& suche);
  // Fills the site fields from the town selected in the list, if any.
  void StadtUebernehmen();
  // Checks every field, marks the wrong ones, lists why and enables OK when all are valid.
  void Pruefen();

  QLabel sucheBeschriftung_{QStringLiteral("Suchen:"), this};
  QLineEdit suche_{this};
  QListWidget liste_{this};
  QLabel nameBeschriftung_{QStringLiteral("Name:"), this};
  QLineEdit name_{this};
  QLabel breiteBeschriftung_{QStringLiteral("Breite:"), this};
  QLineEdit breite_{this};
  QLabel laengeBeschriftung_{QString::fromUtf8("Länge:"), this};
  QLineEdit laenge_{this};
  QLabel hoeheBeschriftung_{QString::fromUtf8("Höhe (m):"), this};
  QLineEdit hoehe_{this};
  QLabel ortHinweis_{this};
  QGroupBox grf_{QString::fromUtf8("Großer Roter Fleck (GRF)"), this};
  QLabel grfLaengeBeschriftung_{QString::fromUtf8("Länge (System II):"), &grf_};
  QLineEdit grfLaenge_{&grf_};
  QLabel grfDatumBeschriftung_{QStringLiteral("am (JJJJ-MM-TT):"), &grf_};
  QLineEdit grfDatum_{&grf_};
  QLabel grfDriftBeschriftung_{QStringLiteral("Drift (Grad/Monat):"), &grf_};
  QLineEdit grfDrift_{&grf_};
  QLabel grfHinweis_{&grf_};
  QLabel fehler_{this};
  QPushButton arbeitsordnerKnopf_{QStringLiteral("Jahresdateien des Arbeitsordners verwenden"), this};
  QPushButton okKnopf_{QStringLiteral("OK"), this};
  QPushButton abbrechenKnopf_{QStringLiteral("Abbrechen"), this};
  bool arbeitsordnerGewaehlt_ = false;
};

}  // namespace velmora
