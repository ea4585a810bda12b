/*
 * Shows the entries of a catalogue file by name and emits the three texts of the selected one. The
 * file is read once, in the constructor, and the list is filled in the order of katalog_.
 * EintragLaden uses the row number as the index into that vector, so the list must not be sorted
 * or changed on its own.
 */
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

  const auto gelesen = LiesKatalog(datei);
  // If reading fails katalog_ stays empty, so the list gets no rows and the hint below becomes
  // visible.
  if (gelesen) katalog_ = *gelesen;
  for (const KatalogEintrag& e : katalog_) objektListe_.addItem(QString::fromStdString(e.Name));
  hinweis_.setObjectName(QStringLiteral("KatalogHinweis"));
  hinweis_.setWordWrap(true);
  hinweis_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Relative to the list, which is the label's parent: 321 - 16 = 305 wide and 249 - 16 = 233
  // high.
  hinweis_.setGeometry(8, 8, objektListe_.width() - 16, objektListe_.height() - 16);
  hinweis_.setText(QString::fromUtf8("%1\n\nEin Eintrag sind drei Zeilen: Name, Rektaszension (HH MM SS), "
                                     "Deklination (+GG MM SS), z. B.\nM 42 Orionnebel\n05 35 17\n-05 23 28")
                       .arg(QString::fromStdString(
                           (gelesen ? "Der Katalog „" + datei.string() + "“ enthält keine Objekte."
                                    : "Der Katalog „" + datei.string() + "“ fehlt oder kann nicht gelesen werden."))));
  hinweis_.setVisible(katalog_.empty());

  connect(&objektListe_, &QListWidget::itemSelectionChanged, this, &TFormObjLaden::LadenFreigeben);
  connect(&ladenKnopf_, &QPushButton::clicked, this, &TFormObjLaden::EintragLaden);
  connect(&abbruchKnopf_, &QPushButton::clicked, this, &QDialog::reject);
  // No selection signal has come yet, so the button's first state is set here.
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
  // The texts are passed on as the catalogue holds them, and before the dialog closes.
  emit EintragGeladen(QString::fromStdString(e.Name), QString::fromStdString(e.Rektaszension),
                      QString::fromStdString(e.Deklination));
  accept();
}

}  // namespace velmora
