/*
 * Builds the whole dialog once in the constructor, at fixed pixel positions inside a 341 × 248
 * window, so a longer text needs its rectangle adjusted by hand. The OK click ends the dialog
 * through accept().
 */
#include "app/qt/aboutbox.h"

#include "app/qt/fenster.h"

namespace velmora {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  setFont(Fensterschrift());
  setFixedSize(341, 248);

  rahmen_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  rahmen_.setGeometry(8, 8, 325, 193);

  programmbild_.setGeometry(8, 8, 64, 64);
  programmbild_.setPixmap(Programmbild(64));

  QFont gross = Fensterschrift();
  gross.setPointSize(14);
  gross.setBold(true);
  programmname_.setFont(gross);
  programmname_.setText(QStringLiteral("Velmora"));
  programmname_.setGeometry(88, 14, 225, 26);
  version_.setText(QStringLiteral("Version " VELMORA_VERSION));
  version_.setGeometry(88, 44, 225, 16);

  // Lines about the project in place of a maker's address: no person, place or web page.
  constexpr const char* kZeilen[] = {
      "Ein Programm des Velmora-Projekts",
      "für Sternfreunde und Beobachter",
      "Bedienung: Menü „Hilfe“ → „Anleitung“ und „Legende“",
      "Daten: Jahresdateien _JJJJ.txt, von Velmora berechnet",
  };
  // The loop below indexes kZeilen by the label count, so a line added on one side alone must not
  // compile.
  static_assert(std::size(kZeilen) == std::tuple_size_v<decltype(projektZeilen_)>);
  int oben = 80;
  for (std::size_t i = 0; i < projektZeilen_.size(); ++i) {
    QLabel& zeile = projektZeilen_[i];
    // These labels start without a parent, unlike the others; inside the frame their positions
    // count from its corner.
    zeile.setParent(&rahmen_);
    zeile.setText(QString::fromUtf8(kZeilen[i]));
    zeile.setGeometry(8, oben, 309, 16);
    // Tops run 80, 98, 116, 134; the last line ends at 150, just above the purpose text at 154.
    oben += 18;
  }

  zweck_.setText(QString::fromUtf8(
      "Sichtbarkeit, Helligkeit, Größe und Stellung der Planeten, des Mondes und der "
      "Jupitermonde über das Jahr für den eigenen Beobachtungsort in Diagrammen"));
  zweck_.setWordWrap(true);
  zweck_.setGeometry(8, 154, 309, 32);

  okKnopf_.setText(QStringLiteral("OK"));
  okKnopf_.setDefault(true);
  // Centred across the window: (341 - 75) / 2 = 133.
  okKnopf_.setGeometry(133, 212, 75, 25);
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);

  BildschirmMitte(*this);
}

}  // namespace velmora
