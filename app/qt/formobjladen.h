// TFormObjLaden: the catalogue of own objects, read once from OBJEKTE.TXT when the dialog is
// made. "Laden" copies the selected entry into the entry dialog and closes the catalogue; it is
// enabled only while an entry is selected. "Abbruch" and Esc close it without a choice.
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
  // `datei`: the catalogue; when it cannot be read the list stays empty, without a message.
  explicit TFormObjLaden(const std::filesystem::path& datei, QWidget* parent = nullptr);

 signals:
  void EintragGeladen(const QString& name, const QString& rektaszension, const QString& deklination);

 private:
  void buttonLadenClick();
  void KnoepfeSetzen();

  std::vector<KatalogEintrag> katalog_;  // entry i is row i of the list
  QLabel label1_{QStringLiteral("Objekt:"), this};
  QListWidget listBoxObjekte_{this};
  QPushButton buttonLaden_{QStringLiteral("Laden"), this};
  QPushButton buttonAbbruch_{QStringLiteral("Abbruch"), this};
};

}  // namespace velmora
