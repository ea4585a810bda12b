#include "app/qt/aboutbox.h"

#include "app/qt/fenster.h"

namespace velmora {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("Info"));
  setFont(Fensterschrift());
  setFixedSize(341, 248);

  panel_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_.setGeometry(8, 8, 325, 193);

  programIcon_.setGeometry(8, 8, 64, 64);
  programIcon_.setPixmap(Programmbild(64));

  QFont gross = Fensterschrift();
  gross.setPointSize(14);
  gross.setBold(true);
  productName_.setFont(gross);
  productName_.setText(QStringLiteral("Velmora"));
  productName_.setGeometry(88, 14, 225, 26);
  version_.setText(QStringLiteral("Version " VELMORA_VERSION));
  version_.setGeometry(88, 44, 225, 16);

  // Lines about the project in place of a maker's address: no person, place or web page.
  const struct {
    QLabel* label;
    const char* text;
  } zeilen[] = {
      {&zeile1_, "Ein Programm des Velmora-Projekts"},
      {&zeile2_, "für Sternfreunde und Beobachter"},
      {&zeile3_, "Bedienung: Menü „Hilfe“ → „Anleitung“ und „Legende“"},
      {&zeile4_, "Daten: die Jahresdatei _JJJJ.txt im Arbeitsordner"},
  };
  int oben = 80;
  for (const auto& z : zeilen) {
    z.label->setText(QString::fromUtf8(z.text));
    z.label->setGeometry(8, oben, 309, 16);
    oben += 18;
  }

  comments_.setText(QString::fromUtf8(
      "Auswertung der Tabellen des Freeware-Programms \"Ephemeris Tool 4\" in grafischer Form"));
  comments_.setWordWrap(true);
  comments_.setGeometry(8, 154, 309, 32);

  okButton_.setText(QStringLiteral("OK"));
  okButton_.setDefault(true);
  okButton_.setGeometry(133, 212, 75, 25);
  connect(&okButton_, &QPushButton::clicked, this, &QDialog::accept);

  BildschirmMitte(*this);
}

}  // namespace velmora
