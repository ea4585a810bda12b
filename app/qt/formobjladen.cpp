#include "app/qt/formobjladen.h"

#include "app/qt/fenster.h"

namespace velmora {

TFormObjLaden::TFormObjLaden(const std::filesystem::path& datei, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormObjLaden"));
  setWindowTitle(QStringLiteral("Objekte Laden"));
  setFont(Fensterschrift());
  setFixedSize(496, 318);

  objektBeschriftung_.move(8, 16);
  objektBeschriftung_.adjustSize();
  objektListe_.setObjectName(QStringLiteral("ObjektListe"));
  objektListe_.setGeometry(56, 16, 321, 249);
  ladenKnopf_.setObjectName(QStringLiteral("LadenKnopf"));
  ladenKnopf_.setDefault(true);
  ladenKnopf_.setGeometry(392, 112, 75, 25);
  abbruchKnopf_.setObjectName(QStringLiteral("AbbruchKnopf"));
  abbruchKnopf_.setAutoDefault(false);
  abbruchKnopf_.setGeometry(392, 160, 75, 25);

  if (auto gelesen = LiesKatalog(datei)) katalog_ = std::move(*gelesen);
  for (const KatalogEintrag& e : katalog_) objektListe_.addItem(QString::fromStdString(e.Name));

  connect(&objektListe_, &QListWidget::itemSelectionChanged, this, &TFormObjLaden::LadenFreigeben);
  connect(&ladenKnopf_, &QPushButton::clicked, this, &TFormObjLaden::EintragLaden);
  connect(&abbruchKnopf_, &QPushButton::clicked, this, &QDialog::reject);
  LadenFreigeben();

  BildschirmMitte(*this);
}

void TFormObjLaden::LadenFreigeben() { ladenKnopf_.setEnabled(!objektListe_.selectedItems().isEmpty()); }

void TFormObjLaden::EintragLaden() {
  const auto gewaehlt = objektListe_.selectedItems();
  if (gewaehlt.isEmpty()) return;
  const int i = objektListe_.row(gewaehlt.front());
  if (i < 0 || static_cast<std::size_t>(i) >= katalog_.size()) return;
  const KatalogEintrag& e = katalog_[static_cast<std::size_t>(i)];
  emit EintragGeladen(QString::fromStdString(e.Name), QString::fromStdString(e.Rektaszension),
                      QString::fromStdString(e.Deklination));
  accept();
}

}  // namespace velmora
