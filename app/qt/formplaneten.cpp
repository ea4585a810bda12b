#include "app/qt/formplaneten.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>

#include "app/qt/fenster.h"
#include "sky/objekte.h"

namespace velmora {
namespace {

// The design size of the window with its frame; a smaller screen cannot show it.
constexpr QSize kFenstergroesse(881, 700);
// The client area below the menu, where every control has its fixed place.
constexpr QSize kInnenflaeche(873, 654);

constexpr const char* kTabNamen[kAnzahlDiagramme] = {"Sichtbarkeit", "Leuchtkraft",   "Durchmesser",
                                                  "Elongation",   "Beleucht.Teil", "Entfernung"};
constexpr const char* kBildObjektNamen[kAnzahlDiagramme] = {"SichtbarChart", "LeuchtChart", "SizeChart",
                                                    "ElongChart",    "FractChart",  "EntfChart"};
constexpr const char* kMonate[] = {"Jahr", "Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                   "Jul",  "Aug", "Sep", "Okt", "Nov", "Dez"};

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void Beschriften(QLabel& label, const char* text, int links, int oben) {
  label.setText(QString::fromUtf8(text));
  label.move(links, oben);
  label.adjustSize();
}

// A text field that only shows: read-only and skipped by the Tab key.
void NurAnzeige(QLineEdit& feld) {
  feld.setReadOnly(true);
  feld.setFocusPolicy(Qt::NoFocus);
}

}  // namespace

TFormPlaneten::TFormPlaneten(const Schrift& schrift, const std::filesystem::path& verzeichnis,
                             int startjahr)
    : modell_(*this, schrift, verzeichnis),
      startjahr_(startjahr),
      jahrUpDown_(kErstesJahr, kLetztesJahr, 2000, &zentrale_),
      formObjLaden_(verzeichnis / "OBJEKTE.TXT", this) {
  setObjectName(QStringLiteral("FormPlaneten"));
  setWindowTitle(QStringLiteral("Velmora"));
  setWindowIcon(Programmsymbol());
  setFont(Fensterschrift());

  WerkzeugleisteAnlegen();
  AuswahlAnlegen();
  KartenAnlegen();
  StatuszeileAnlegen();
  MenueAnlegen();
  Verbinden();

  zentrale_.setFixedSize(kInnenflaeche);
  setCentralWidget(&zentrale_);
  setFixedSize(sizeHint());
  BildschirmMitte(*this);
}

void TFormPlaneten::WerkzeugleisteAnlegen() {
  werkzeugleiste_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  werkzeugleiste_.setGeometry(0, 0, 873, 33);
  const struct {
    QToolButton* knopf;
    const char* name;
    const char* text;
    const char* hinweis;
    int links;
  } knoepfe[] = {
      {&buttonEigene_, "ButtonEigene", "Eigene Objekte", "Daten für eigene Objekte anzeigen", 8},
      {&buttonDrucken_, "ButtonDrucken", "Drucken", "Drucken des aktuellen Diagramms", 112},
      {&buttonMESZ_, "ButtonMESZ", "MEZ/MESZ", "Umschalten der Zeitzone (MESZ - MEZ - UT)", 216},
      {&buttonLegende_, "ButtonLegende", "Legende", "Anzeige der Diagramm-Legende", 672},
      {&buttonEnde_, "ButtonEnde", "Ende", "Beenden des Programms", 776},
  };
  for (const auto& k : knoepfe) {
    k.knopf->setObjectName(QString::fromLatin1(k.name));
    k.knopf->setText(QString::fromUtf8(k.text));
    k.knopf->setToolTip(QString::fromUtf8(k.hinweis));
    k.knopf->setAutoRaise(true);
    k.knopf->setFocusPolicy(Qt::NoFocus);
    k.knopf->setGeometry(k.links, 8, 89, 17);
  }
  // Own objects and printing stay switched off for the whole run.
  buttonEigene_.setEnabled(false);
  buttonDrucken_.setEnabled(false);
}

void TFormPlaneten::AuswahlAnlegen() {
  Beschriften(objektLabel_, "Objekt:", 8, 43);
  listePlaneten_.setObjectName(QStringLiteral("ListePlaneten"));
  listePlaneten_.setToolTip(QStringLiteral("Anzuzeigendes Objekt"));
  for (const char* name : kObjektNamen) listePlaneten_.addItem(QString::fromUtf8(name));
  listePlaneten_.setMaxVisibleItems(10);
  listePlaneten_.setGeometry(48, 40, 161, 21);

  Beschriften(zeitLabel_, "Zeit:", 216, 43);
  edit1_.setObjectName(QStringLiteral("Edit1"));
  edit1_.setText(QStringLiteral("Jahr"));
  NurAnzeige(edit1_);
  edit1_.setGeometry(240, 40, 49, 21);
  monatBox_.setObjectName(QStringLiteral("MonatBox"));
  monatBox_.setToolTip(QString::fromUtf8("Ganzes Jahr oder Monat wählen"));
  for (const char* monat : kMonate) monatBox_.addItem(QString::fromUtf8(monat));
  monatBox_.setMaxVisibleItems(13);
  monatBox_.setGeometry(240, 40, 49, 21);

  jahr_.setObjectName(QStringLiteral("Jahr"));
  jahr_.setToolTip(QStringLiteral("Kalenderjahr"));
  jahr_.setText(QString::number(jahrUpDown_.Position()));
  NurAnzeige(jahr_);
  jahr_.setGeometry(296, 40, 33, 21);
  jahrUpDown_.setObjectName(QStringLiteral("JahrUpDown"));
  jahrUpDown_.setGeometry(329, 40, 15, 21);

  Beschriften(ortLabel_, "Ort:", 352, 43);
  location_.setObjectName(QStringLiteral("Location"));
  location_.setToolTip(QStringLiteral("Geographische Position, für die berechnet wurde"));
  NurAnzeige(location_);
  location_.setGeometry(376, 40, 369, 21);
  Beschriften(ortHinweis_, "(nur in EPHTL änderbar)", 752, 43);
}

void TFormPlaneten::KartenAnlegen() {
  registerKarten_.setObjectName(QStringLiteral("RegisterKarten"));
  registerKarten_.setGeometry(8, 72, 857, 555);
  for (int c = 0; c < kAnzahlDiagramme; ++c) {
    Diagrammbild& bild = charts_[static_cast<std::size_t>(c)];
    QWidget& seite = seiten_[static_cast<std::size_t>(c)];
    bild.setObjectName(QString::fromLatin1(kBildObjektNamen[c]));
    bild.setParent(&seite);
    bild.setGeometry(8, 12, 833, 510);
    bild.Zeigen(modell_.Bild(static_cast<Diagramm>(c)));
    registerKarten_.addTab(&seite, QString::fromUtf8(kTabNamen[c]));
  }
  registerKarten_.setCurrentIndex(0);
}

void TFormPlaneten::StatuszeileAnlegen() {
  statusZeile_.setObjectName(QStringLiteral("StatusZeile"));
  statusZeile_.setSizeGripEnabled(false);
  statusZeile_.setGeometry(0, 635, 873, 19);
  const int breiten[] = {500, 200, 50};
  for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
    statusPanels_[i].setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanels_[i].setFixedWidth(breiten[i]);
    statusZeile_.addWidget(&statusPanels_[i]);
  }
}

void TFormPlaneten::MenueAnlegen() {
  dateiMenue_.setTitle(QStringLiteral("Datei"));
  eigenesObjekt1_.setText(QStringLiteral("Eigenes Objekt"));
  eigenesObjekt1_.setVisible(false);
  drucken1_.setText(QStringLiteral("Drucken"));
  drucken1_.setEnabled(false);
  beenden1_.setText(QStringLiteral("Beenden"));
  dateiMenue_.addAction(&eigenesObjekt1_);
  dateiMenue_.addAction(&drucken1_);
  dateiMenue_.addSeparator();
  dateiMenue_.addAction(&beenden1_);

  hilfeMenue_.setTitle(QStringLiteral("Hilfe"));
  anleitung1_.setText(QStringLiteral("Anleitung"));
  legende1_.setText(QStringLiteral("Legende"));
  legende1_.setShortcut(QKeySequence(Qt::Key_F1));
  info1_.setText(QStringLiteral("Info"));
  hilfeMenue_.addAction(&anleitung1_);
  hilfeMenue_.addAction(&legende1_);
  hilfeMenue_.addSeparator();
  hilfeMenue_.addAction(&info1_);
  // F1 works anywhere in the window, not only while the menu is open.
  addAction(&legende1_);

  // Menus and message boxes are windows of their own, which do not take the window's font.
  dateiMenue_.setFont(Fensterschrift());
  hilfeMenue_.setFont(Fensterschrift());
  menuBar()->addMenu(&dateiMenue_);
  menuBar()->addMenu(&hilfeMenue_);
}

void TFormPlaneten::Verbinden() {
  connect(&jahrUpDown_, &AufAbPfeile::Geaendert, this,
          [this](int jahr) { jahr_.setText(QString::number(jahr)); });
  connect(&jahr_, &QLineEdit::textChanged, this, &TFormPlaneten::JahrWaehlen);
  connect(&listePlaneten_, &QComboBox::currentIndexChanged, this, &TFormPlaneten::ObjektWaehlen);
  connect(&monatBox_, &QComboBox::currentIndexChanged, this, &TFormPlaneten::MonatWaehlen);
  connect(&buttonMESZ_, &QToolButton::clicked, this, &TFormPlaneten::ZeitskalaWeiter);
  connect(&registerKarten_, &QTabWidget::currentChanged, this, &TFormPlaneten::RegisterKartenChange);
  connect(&buttonLegende_, &QToolButton::clicked, this, &TFormPlaneten::ButtonLegendeClick);
  connect(&buttonEnde_, &QToolButton::clicked, this, &QWidget::close);
  connect(&buttonEigene_, &QToolButton::clicked, &formEigene_, &QDialog::exec);

  connect(&eigenesObjekt1_, &QAction::triggered, &formEigene_, &QDialog::exec);
  connect(&beenden1_, &QAction::triggered, this, &QWidget::close);
  connect(&anleitung1_, &QAction::triggered, &formAnltg_, &QDialog::exec);
  connect(&legende1_, &QAction::triggered, this, &TFormPlaneten::Legende1Click);
  connect(&info1_, &QAction::triggered, &aboutBox_, &QDialog::exec);

  connect(&formEigene_, &TFormEigene::KatalogGewuenscht, &formObjLaden_, &QDialog::exec);
  connect(&formObjLaden_, &TFormObjLaden::EintragGeladen, &formEigene_, &TFormEigene::KatalogEintragSetzen);
  connect(&formEigene_, &TFormEigene::ObjektUebernommen, this, &TFormPlaneten::EigenesObjektUebernehmen);
}

void TFormPlaneten::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (gezeigt_) return;
  gezeigt_ = true;
  // The start-up runs from the event loop, once the window is on the screen: that is also where
  // closing the window after a failed screen check ends the program.
  QMetaObject::invokeMethod(this, &TFormPlaneten::FormShow, Qt::QueuedConnection);
}

void TFormPlaneten::FormShow() {
  const QSize bildschirm = screen()->size();
  if (bildschirm.width() < kFenstergroesse.width() || bildschirm.height() < kFenstergroesse.height()) {
    Meldung("Mit so mickriger Bildschirmauflösung sollte man es bleiben lassen!", true);
    close();
    return;
  }
  bitteWartenDialog_ = std::make_unique<TBitteWartenDialog>(this);
  bitteWartenDialog_->show();
  bitteWartenDialog_->repaint();

  jahrUpDown_.PositionSetzen(startjahr_);
  {
    // The year is set, not changed by the user: no reload of its own.
    const QSignalBlocker still(jahr_);
    jahr_.setText(QString::number(jahrUpDown_.Position()));
  }
  modell_.Starten(jahrUpDown_.Position());
  Anzeigen();
  // Ready for the keyboard (F1) at once, also where no window manager hands the focus over.
  activateWindow();
}

void TFormPlaneten::JahrWaehlen() {
  bool zahl = false;
  const int jahr = jahr_.text().toInt(&zahl);
  if (zahl) modell_.JahrWaehlen(jahr);
  Anzeigen();
}

void TFormPlaneten::ObjektWaehlen(int index) {
  modell_.ObjektWaehlen(index);
  Anzeigen();
}

void TFormPlaneten::MonatWaehlen(int index) {
  modell_.MonatWaehlen(index);
  Anzeigen();
}

void TFormPlaneten::ZeitskalaWeiter() {
  modell_.ZeitskalaWeiter();
  Anzeigen();
}

void TFormPlaneten::RegisterKartenChange(int tab) {
  // The value charts always span the whole year: there the field "Jahr" beneath shows through.
  monatBox_.setVisible(tab == static_cast<int>(Diagramm::Sichtbarkeit));
}

void TFormPlaneten::Legende1Click() {
  if (formLegende_.isVisible()) {
    formLegende_.raise();
    formLegende_.activateWindow();
    return;
  }
  formLegende_.show();
}

void TFormPlaneten::ButtonLegendeClick() {
  // Open from the menu already: raise that one rather than a second, modal legend.
  if (formLegende_.isVisible()) {
    Legende1Click();
    return;
  }
  formLegende_.exec();
}

void TFormPlaneten::EigenesObjektUebernehmen(const QString& name) {
  if (name.isEmpty()) return;
  {
    // Entry 9 is set here; the model runs the object change once, below.
    const QSignalBlocker still(listePlaneten_);
    if (listePlaneten_.count() > kEigenesObjekt)
      listePlaneten_.setItemText(kEigenesObjekt, name);
    else
      listePlaneten_.addItem(name);
    listePlaneten_.setCurrentIndex(kEigenesObjekt);
  }
  modell_.EigenesObjektUebernehmen(name.toStdString());
  Anzeigen();
}

void TFormPlaneten::Anzeigen() {
  location_.setText(Text(modell_.Ort()));
  buttonMESZ_.setText(QString::fromUtf8(ZeitskalaText(modell_.Modus())));
  for (Diagrammbild& bild : charts_) bild.update();
}

void TFormPlaneten::Status(std::string_view text) {
  statusPanels_[0].setText(Text(text));
  statusPanels_[0].repaint();
}

void TFormPlaneten::Meldung(std::string_view text, bool fehlerSymbol) {
  QMessageBox box(fehlerSymbol ? QMessageBox::Critical : QMessageBox::NoIcon, QStringLiteral("Fehler"),
                  Text(text), QMessageBox::Ok, this);
  box.setFont(Fensterschrift());
  box.exec();
}

void TFormPlaneten::JetztNeuzeichnen() { repaint(); }

void TFormPlaneten::WartenAusblenden() {
  if (bitteWartenDialog_) bitteWartenDialog_->hide();
}

}  // namespace velmora
