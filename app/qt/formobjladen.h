// TFormObjLaden: the catalogue of own objects from OBJEKTE.TXT; "Laden" copies the selected entry
// into the entry dialog.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <vector>

#include "import/katalog.h"

namespace velmora {

class TFormObjLaden : public QDialog {
  Q_OBJECT

 public:
  // `datei`: the catalogue; when it cannot be read or holds no entry, the empty list says so and
  // how an entry is written.
  explicit TFormObjLaden(const std::filesystem::path& datei, QWidget* parent = nullptr);

 signals:
  void EintragGeladen(const QString& name, const QString& rektaszension, const QString& deklination);

 private:
  // "Laden": hands on the selected entry and closes the catalogue.
  void EintragLaden();
  // "Laden" is enabled while an entry is selected.
  void LadenFreigeben();

  std::vector<KatalogEintrag> katalog_;  // entry i is row i of the list
  QLabel objektBeschriftung_{QStringLiteral("Objekt:"), this};
  QListWidget objektListe_{this};
  QLabel hinweis_{&objektListe_};  // on the empty list
  QPushButton ladenKnopf_{QStringLiteral("Laden"), this};
  QPushButton abbruchKnopf_{QStringLiteral("Abbruch"), this};
};

}  // namespace velmora
