#include "app/qt/formobjladen.h"

#include "app/qt/fenster.h"

namespace velmora {

TFormObjLaden::TFormObjLaden(const std::filesystem::path& datei, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("formObjLaden"));
  setWindowTitle(QStringLiteral("Objekte Laden"));
  setFont(Fensterschrift());
  setFixedSize(496, 318);

  label1_.move(8, 16);
  label1_.adjustSize();
  listBoxObjekte_.setObjectName(QStringLiteral("ListBoxObjekte"));
  listBoxObjekte_.setGeometry(56, 16, 321, 249);
  buttonLaden_.setObjectName(QStringLiteral("buttonLaden"));
  buttonLaden_.setDefault(true);
  buttonLaden_.setGeometry(392, 112, 75, 25);
  buttonAbbruch_.setObjectName(QStringLiteral("buttonAbbruch"));
  buttonAbbruch_.setAutoDefault(false);
  buttonAbbruch_.setGeometry(392, 160, 75, 25);

  if (auto gelesen = LiesKatalog(datei)) katalog_ = std::move(*gelesen);
  for (const KatalogEintrag& e : katalog_) listBoxObjekte_.addItem(QString::fromStdString(e.Name));

  connect(&listBoxObjekte_, &QListWidget::itemSelectionChanged, this, &TFormObjLaden::KnoepfeSetzen);
  connect(&buttonLaden_, &QPushButton::clicked, this, &TFormObjLaden::buttonLadenClick);
  connect(&buttonAbbruch_, &QPushButton::clicked, this, &QDialog::reject);
  KnoepfeSetzen();

  BildschirmMitte(*this);
}

void TFormObjLaden::KnoepfeSetzen() { buttonLaden_.setEnabled(!listBoxObjekte_.selectedItems().isEmpty()); }

void TFormObjLaden::buttonLadenClick() {
  const auto gewaehlt = listBoxObjekte_.selectedItems();
  if (gewaehlt.isEmpty()) return;
  const int i = listBoxObjekte_.row(gewaehlt.front());
  if (i < 0 || static_cast<std::size_t>(i) >= katalog_.size()) return;
  const KatalogEintrag& e = katalog_[static_cast<std::size_t>(i)];
  emit EintragGeladen(QString::fromStdString(e.Name), QString::fromStdString(e.Rektaszension),
                      QString::fromStdString(e.Deklination));
  accept();
}

}  // namespace velmora
