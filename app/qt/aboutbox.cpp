#include "app/qt/aboutbox.h"

#include "app/qt/fenster.h"

#include <algorithm>

namespace velmora {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  setFont(Fensterschrift());
  rahmen_.setFrameStyle(QFrame::Panel | QFrame::Sunken);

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
  static_assert(std::size(kZeilen) == std::tuple_size_v<decltype(projektZeilen_)>);
  // The lines take the height the font needs (the designed 16 pixels at the least), and the
  // frame and the dialog grow with them: a font taller than the design's cuts no line.
  const int zeilenhoehe = std::max(16, fontMetrics().height());
  int oben = 80;
  for (std::size_t i = 0; i < projektZeilen_.size(); ++i) {
    QLabel& zeile = projektZeilen_[i];
    zeile.setParent(&rahmen_);
    zeile.setText(QString::fromUtf8(kZeilen[i]));
    zeile.setGeometry(8, oben, 309, zeilenhoehe);
    oben += zeilenhoehe + 2;
  }

  zweck_.setText(QString::fromUtf8(
      "Sichtbarkeit, Helligkeit, Größe und Stellung der Planeten, des Mondes und der "
      "Jupitermonde über das Jahr für den eigenen Beobachtungsort in Diagrammen"));
  zweck_.setWordWrap(true);
  zweck_.setGeometry(8, std::max(154, oben + 2), 309, std::max(32, zweck_.heightForWidth(309)));
  const int rahmenhoehe = std::max(193, zweck_.geometry().bottom() + 1 + 7);
  rahmen_.setGeometry(8, 8, 325, rahmenhoehe);

  okKnopf_.setText(QStringLiteral("OK"));
  okKnopf_.setDefault(true);
  okKnopf_.setGeometry(133, 8 + rahmenhoehe + 11, 75, 25);
  setFixedSize(341, 8 + rahmenhoehe + 11 + 25 + 11);
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);

  BildschirmMitte(*this);
}

}  // namespace velmora
