// TFormKleinkoerper: the way into "Eigene Objekte" for a comet or minor planet. The bodies come
// from an element file in the Minor Planet Center's formats (the last one is remembered in the
// settings) or from one pasted line, which stands first in the list beside the file's bodies
// (until "Abbruch" drops it); the user picks one from a list that a search field filters, sees
// the epoch of its elements, and a warning when the year shown lies far from it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <filesystem>
#include <optional>
#include <vector>

#include "sky/bahnelemente.h"

namespace velmora {

class TFormKleinkoerper : public QDialog {
  Q_OBJECT

 public:
  // `einstellungsdatei`: where the last element file is kept (einstellungen.h).
  explicit TFormKleinkoerper(std::filesystem::path einstellungsdatei, QWidget* parent = nullptr);

  // Before the dialog is shown: the year shown, against which the epoch is checked; the first
  // time, the remembered file is read.
  void Vorbereiten(int jahr);
  // Reads an element file into the list and remembers it; its faulty lines are reported in one
  // message, the good ones listed. A file that cannot be read leaves the list as it was.
  void DateiLaden(const std::filesystem::path& datei);
  // The body of one line, first in the list (in place of one pasted before) and selected; a
  // faulty line is reported.
  void ZeileLaden(const QString& zeile);
  // "Abbruch": what was pasted is dropped, the file's list stays.
  void reject() override;

 signals:
  // "OK" with a body selected.
  void KoerperUebernommen(const velmora::Bahnelemente& bahn);
  // What is wrong with a file or a line, in German, for the main window's message box.
  void Fehlerhaft(const QString& meldung);

 private:
  // "Datei…": the file dialog, from the folder of the last file.
  void DateiWaehlen();
  // The list of the pasted body and the file's bodies, and where they come from.
  void ListeZeigen();
  // The body selected and shown by the filter, if any.
  const Bahnelemente* Gewaehlt() const;
  // The epoch and its warning of the selection, and "OK" enabled with one.
  void AuswahlZeigen();
  void Uebernehmen();

  std::filesystem::path einstellungsdatei_;
  int jahr_ = 0;
  bool vorbereitet_ = false;
  std::vector<Bahnelemente> koerper_;  // the file's bodies, after the pasted one in namen_
  QString dateiname_;                  // the file's name, empty before one is read
  std::optional<Bahnelemente> eingefuegt_;  // the pasted body, row 0 of namen_
  QStringListModel namen_;
  QSortFilterProxyModel gefiltert_;

  QPushButton dateiKnopf_{QStringLiteral("Datei…"), this};
  QLabel herkunft_{this};
  QLabel zeileBeschriftung_{QStringLiteral("Zeile:"), this};
  QLineEdit zeile_{this};
  QPushButton einfuegenKnopf_{QStringLiteral("Einfügen"), this};
  QLabel sucheBeschriftung_{QStringLiteral("Suchen:"), this};
  QLineEdit suche_{this};
  QListView liste_{this};
  QLabel epoche_{this};
  QLabel warnung_{this};
  QPushButton okKnopf_{QStringLiteral("OK"), this};
  QPushButton abbruchKnopf_{QStringLiteral("Abbruch"), this};
};

}  // namespace velmora
