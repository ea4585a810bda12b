#include "app/qt/formplaneten.h"

#include "app/ereignisliste.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalBlocker>

#include "app/diagrammausgabe.h"
#include "app/ereignisliste.h"
#include "app/qt/bildschirmregel.h"
#include "app/qt/fenster.h"
#include "import/horizontdatei.h"
#include "sky/kalendernamen.h"
#include "sky/objekte.h"

namespace velmora {
namespace {

// The client area below the menu at the design size, where every control has its place; the
// tab pages and the status line grow with the window, and so does the site field, with the
// site's button and the tool bar's two right-hand buttons at the right edge.
constexpr QSize kInnenflaeche(873, 654);
// The smallest client area: the site field 256 pixels wide, which holds a long town name with its
// coordinates, and the chart at 60 % of its size (500 × 305 pixels), where its labels are still
// readable. It fits a screen of 800 × 500 logical pixels with the menu (1600 × 1000 at 200 %).
constexpr QSize kKleinsteInnenflaeche(873 - 113, 654 - 507 + 305);

// The tool bar's buttons, 89 × 17 pixels each, at these left edges of the design: four at the
// left, and from kRechterKnopf on two at the right, where they stay as the window grows.
constexpr QSize kKnopf(89, 17);
constexpr int kKnopfLinks[] = {8, 112, 216, 320, 672, 776};
constexpr std::size_t kRechterKnopf = 4;

constexpr const char* kBildNamen[kAnzahlDiagramme] = {"SichtbarkeitBild", "LeuchtkraftBild", "DurchmesserBild",
                                                     "ElongationBild",   "BeleuchtetBild",  "EntfernungBild",
                                                     "BeobachtungszeitBild"};

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A label's text, and the label's size made to fit it.
void Beschriften(QLabel& label, const char* text) {
  label.setText(QString::fromUtf8(text));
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
    : einstellungsdatei_(Einstellungsdatei()),
      beschaffung_(verzeichnis, Datenordner(), EinstellungenLesen(einstellungsdatei_), erzeugungsDialog_),
      modell_(*this, schrift, beschaffung_.Quelle()),
      ausgabe_(*this, modell_),
      startjahr_(startjahr),
      jahrFeld_(kErstesJahr, kLetztesJahr, &zentrale_),
      jahrPfeile_(kErstesJahr, kLetztesJahr, 2000, &zentrale_),
      katalogDialog_(verzeichnis / "OBJEKTE.TXT", this),
      kleinkoerperDialog_(einstellungsdatei_, this) {
  setObjectName(QStringLiteral("FormPlaneten"));
  setWindowTitle(QStringLiteral("Velmora"));
  setWindowIcon(Programmsymbol());
  setFont(Fensterschrift());

  AktionenAnlegen();
  WerkzeugleisteAnlegen();
  AuswahlAnlegen();
  KartenAnlegen();
  StatuszeileAnlegen();
  MenueAnlegen();
  Verbinden();
  PlaetzeAnlegen();
  Anordnen(plaetze_, {});

  zentrale_.installEventFilter(this);
  GroesseEinrichten(*this, zentrale_, kInnenflaeche, kKleinsteInnenflaeche, FenstergroesseLesen(einstellungsdatei_));
}

bool TFormPlaneten::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == &zentrale_ && event->type() == QEvent::Resize) Anordnen(plaetze_, zentrale_.size() - kInnenflaeche);
  return QMainWindow::eventFilter(objekt, event);
}

void TFormPlaneten::PlaetzeAnlegen() {
  const Folgen breite{.breite = true}, beides{.breite = true, .hoehe = true};
  plaetze_ = {
      {&werkzeugrahmen_, {0, 0, 873, 33}, breite},
      {&werkzeugleiste_, {0, 0, 873, 33}, breite},
      {&objektBeschriftung_, {8, 43, 0, 0}},
      {&objektListe_, {48, 40, 161, 21}},
      {&zeitBeschriftung_, {216, 43, 0, 0}},
      {&ganzesJahrFeld_, {240, 40, 49, 21}},
      {&monatListe_, {240, 40, 49, 21}},
      {&jahrFeld_, {296, 40, 33, 21}},
      {&jahrPfeile_, {329, 40, 15, 21}},
      {&ortBeschriftung_, {352, 43, 0, 0}},
      {&ortFeld_, {376, 40, 369, 21}, breite},
      {&ortKnopf_, {752, 40, 113, 21}, {.rechts = true}},
      {&registerKarten_, {8, 72, 857, 555}, beides},
      {&statusZeile_, {0, 635, 873, 19}, {.unten = true, .breite = true}},
  };
  for (Diagrammbild& bild : diagrammbilder_) plaetze_.push_back({&bild, {8, 12, BildBreite, BildHoehe}, beides});
  // The tool bar's row: before each button a gap up to its left edge; the one before the
  // right-hand buttons takes up what the window grows.
  int rechts = 0;  // where the last button ends
  for (std::size_t i = 0; i < knoepfe_.size(); ++i) {
    plaetze_.push_back({luecken_[i], {rechts, 0, kKnopfLinks[i] - rechts, kKnopf.height()},
                        {.breite = i == kRechterKnopf}, true});
    plaetze_.push_back({knoepfe_[i], {QPoint(kKnopfLinks[i], 0), kKnopf}, {}, true});
    rechts = kKnopfLinks[i] + kKnopf.width();
  }
}

void TFormPlaneten::WerkzeugleisteAnlegen() {
  // Fixed in its place above the selection like every other control, its buttons at the places
  // of the design: three at the left, two at the right, 89 × 17 pixels each.
  werkzeugrahmen_.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  werkzeugleiste_.setObjectName(QStringLiteral("Werkzeugleiste"));
  werkzeugleiste_.setMovable(false);
  werkzeugleiste_.setFloatable(false);
  werkzeugleiste_.setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Without the style's margins and spacing the gaps below place the buttons; the tool bar
  // centres its row of 17 pixels in its height.
  werkzeugleiste_.layout()->setContentsMargins(0, 0, 0, 0);
  werkzeugleiste_.layout()->setSpacing(0);
  const std::array<QAction*, std::size(kKnopfLinks)> aktionen = {
      &eigenesObjektAktion_, &druckenAktion_, &zeitskalaAktion_, &speichernAktion_, &legendeModalAktion_,
      &beendenAktion_};
  for (std::size_t i = 0; i < aktionen.size(); ++i) {
    luecken_[i] = new QWidget(&werkzeugleiste_);  // owned by the tool bar
    werkzeugleiste_.addWidget(luecken_[i]);
    werkzeugleiste_.addAction(aktionen[i]);
    knoepfe_[i] = werkzeugleiste_.widgetForAction(aktionen[i]);
  }
}

void TFormPlaneten::AuswahlAnlegen() {
  Beschriften(objektBeschriftung_, "Objekt:");
  objektListe_.setObjectName(QStringLiteral("ObjektListe"));
  objektListe_.setToolTip(QStringLiteral("Anzuzeigendes Objekt"));
  for (int i = kErsteNummer; i <= kLetzteFesteNummer; ++i)
    objektListe_.addItem(QString::fromUtf8(Name(*ObjektVonNummer(i))));
  objektListe_.setMaxVisibleItems(11);

  Beschriften(zeitBeschriftung_, "Zeit:");
  ganzesJahrFeld_.setObjectName(QStringLiteral("GanzesJahrFeld"));
  ganzesJahrFeld_.setText(QStringLiteral("Jahr"));
  NurAnzeige(ganzesJahrFeld_);
  monatListe_.setObjectName(QStringLiteral("MonatListe"));
  monatListe_.setToolTip(QString::fromUtf8("Ganzes Jahr oder Monat wählen"));
  monatListe_.addItem(QStringLiteral("Jahr"));
  for (int monat = 1; monat <= 12; ++monat) monatListe_.addItem(QString::fromUtf8(MonatsNamen[monat]));
  monatListe_.setMaxVisibleItems(13);

  jahrFeld_.setObjectName(QStringLiteral("JahrFeld"));
  jahrFeld_.setToolTip(QString::fromUtf8("Kalenderjahr (Pfeiltasten, Bild auf/ab, oder Jahr eingeben und Enter)"));
  jahrFeld_.JahrZeigen(jahrPfeile_.Position());
  jahrPfeile_.setObjectName(QStringLiteral("JahrPfeile"));

  Beschriften(ortBeschriftung_, "Ort:");
  ortFeld_.setObjectName(QStringLiteral("OrtFeld"));
  ortFeld_.setToolTip(QStringLiteral("Geographische Position, für die berechnet wurde"));
  NurAnzeige(ortFeld_);
  ortKnopf_.setObjectName(QStringLiteral("OrtKnopf"));
  ortKnopf_.setText(QString::fromUtf8("Ort ändern…"));
  ortKnopf_.setToolTip(QString::fromUtf8("Beobachtungsort und Großen Roten Fleck einstellen"));
}

void TFormPlaneten::KartenAnlegen() {
  registerKarten_.setObjectName(QStringLiteral("RegisterKarten"));
  for (int c = 0; c < kAnzahlDiagramme; ++c) {
    Diagrammbild& bild = diagrammbilder_[static_cast<std::size_t>(c)];
    QWidget& seite = seiten_[static_cast<std::size_t>(c)];
    bild.setObjectName(QString::fromLatin1(kBildNamen[c]));
    bild.setParent(&seite);
    const auto d = static_cast<Diagramm>(c);
    bild.Zeigen([this, d]() -> const Bitmap& { return modell_.Bitmap(d); }, [this, d](int breite, int hoehe) {
      return VektorBild(breite, hoehe, modell_.Beschriftung(), VektorZeichnung(modell_, d));
    });
    connect(&bild, &Diagrammbild::Bewegt, this,
            [this, c](int x, int y) { AblesungZeigen(static_cast<Diagramm>(c), x, y); });
    connect(&bild, &Diagrammbild::Verlassen, this, &TFormPlaneten::AblesungBeenden);
    registerKarten_.addTab(&seite, QString::fromUtf8(NamenVon(static_cast<Diagramm>(c)).Reiter));
  }
  registerKarten_.setCurrentIndex(0);
}

void TFormPlaneten::StatuszeileAnlegen() {
  statusZeile_.setObjectName(QStringLiteral("StatusZeile"));
  statusZeile_.setSizeGripEnabled(false);
  const int breiten[] = {500, 200, 50};
  for (std::size_t i = 0; i < statusFelder_.size(); ++i) {
    statusFelder_[i].setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusFelder_[i].setFixedWidth(breiten[i]);
    statusZeile_.addWidget(&statusFelder_[i]);
  }
}

void TFormPlaneten::AktionenAnlegen() {
  // The tool bar shows an action's icon text and hint, the menu its text.
  const struct {
    QAction* aktion;
    const char* name;
    const char* text;
    const char* knopfText;  // in the tool bar, where it differs
    const char* hinweis;    // in the tool bar
  } aktionen[] = {
      {&ortAktion_, "OrtAktion", "Beobachtungsort…", nullptr, nullptr},
      {&beobachtungAktion_, "BeobachtungAktion", "Beobachtungsbedingungen…", nullptr, nullptr},
      {&eigenesObjektAktion_, "EigenesObjektAktion", "Eigenes Objekt", "Eigene Objekte",
       "Daten für eigene Objekte anzeigen"},
      {&speichernAktion_, "SpeichernAktion", "Speichern unter…", nullptr,
       "Die Diagramme als PNG-Bilder, PDF-Dokument oder SVG-Zeichnungen speichern"},
      {&druckenAktion_, "DruckenAktion", "Drucken", nullptr, "Drucken des aktuellen Diagramms"},
      {&zeitskalaAktion_, "ZeitskalaAktion", "MEZ/MESZ", nullptr, "Umschalten der Zeitzone (MESZ - MEZ - UT)"},
      {&legendeModalAktion_, "LegendeModalAktion", "Legende", nullptr, "Anzeige der Diagramm-Legende"},
      {&beendenAktion_, "BeendenAktion", "Beenden", "Ende", "Beenden des Programms"},
      {&anleitungAktion_, "AnleitungAktion", "Anleitung", nullptr, nullptr},
      {&legendeAktion_, "LegendeAktion", "Legende", nullptr, nullptr},
      {&infoAktion_, "InfoAktion", "Info", nullptr, nullptr},
      {&ereignisseAktion_, "EreignisseAktion", "Ereignisse des Jahres…", nullptr, nullptr},
      {&himmelsjahrAktion_, "HimmelsjahrAktion", "Himmelsjahr…", nullptr, nullptr},
      {&achsenAktion_, "AchsenAktion", "Achsen anpassen", nullptr, nullptr},
  };
  for (const auto& a : aktionen) {
    a.aktion->setObjectName(QString::fromLatin1(a.name));
    a.aktion->setText(QString::fromUtf8(a.text));
    if (a.knopfText) a.aktion->setIconText(QString::fromUtf8(a.knopfText));
    if (a.hinweis) a.aktion->setToolTip(QString::fromUtf8(a.hinweis));
  }
  speichernAktion_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));  // the same on every desktop
  druckenAktion_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  legendeAktion_.setShortcut(QKeySequence(Qt::Key_F1));
  achsenAktion_.setCheckable(true);
  // The shortcuts work anywhere in the window, not only while the menu is open.
  addActions({&legendeAktion_, &speichernAktion_, &druckenAktion_});

  connect(&ortAktion_, &QAction::triggered, this, &TFormPlaneten::OrtWaehlen);
  connect(&beobachtungAktion_, &QAction::triggered, this, &TFormPlaneten::BeobachtungWaehlen);
  connect(&eigenesObjektAktion_, &QAction::triggered, &eigenesObjektDialog_, &QDialog::exec);
  connect(&speichernAktion_, &QAction::triggered, this, &TFormPlaneten::SpeichernUnter);
  connect(&druckenAktion_, &QAction::triggered, this, &TFormPlaneten::Drucken);
  himmelsjahrDialog_.DruckdialogSetzen([this](QPrintDialog& dialog) { return DruckdialogAusfuehren(dialog); });
  connect(&zeitskalaAktion_, &QAction::triggered, this, &TFormPlaneten::ZeitskalaWeiter);
  connect(&legendeModalAktion_, &QAction::triggered, this, &TFormPlaneten::LegendeModalZeigen);
  connect(&beendenAktion_, &QAction::triggered, this, &QWidget::close);
  connect(&anleitungAktion_, &QAction::triggered, &anleitungDialog_, &QDialog::exec);
  connect(&legendeAktion_, &QAction::triggered, this, &TFormPlaneten::LegendeZeigen);
  connect(&infoAktion_, &QAction::triggered, &infoDialog_, &QDialog::exec);
  connect(&ereignisseAktion_, &QAction::triggered, this, &TFormPlaneten::EreignisseZeigen);
  connect(&himmelsjahrAktion_, &QAction::triggered, this, &TFormPlaneten::HimmelsjahrZeigen);
  // Triggered by the user only: the start sets the check from the settings without a sequence.
  connect(&achsenAktion_, &QAction::triggered, this, &TFormPlaneten::AchsenWaehlen);
}

void TFormPlaneten::MenueAnlegen() {
  dateiMenue_.setTitle(QStringLiteral("Datei"));
  dateiMenue_.addAction(&ortAktion_);
  dateiMenue_.addAction(&beobachtungAktion_);
  dateiMenue_.addAction(&eigenesObjektAktion_);
  dateiMenue_.addAction(&speichernAktion_);
  dateiMenue_.addAction(&druckenAktion_);
  dateiMenue_.addSeparator();
  dateiMenue_.addAction(&beendenAktion_);

  ansichtMenue_.setTitle(QStringLiteral("Ansicht"));
  ansichtMenue_.addAction(&achsenAktion_);

  hilfeMenue_.setTitle(QStringLiteral("Hilfe"));
  hilfeMenue_.addAction(&anleitungAktion_);
  hilfeMenue_.addAction(&legendeAktion_);
  hilfeMenue_.addAction(&ereignisseAktion_);
  hilfeMenue_.addAction(&himmelsjahrAktion_);
  hilfeMenue_.addSeparator();
  hilfeMenue_.addAction(&infoAktion_);

  // Menus and message boxes are windows of their own, which do not take the window's font.
  dateiMenue_.setFont(Fensterschrift());
  ansichtMenue_.setFont(Fensterschrift());
  hilfeMenue_.setFont(Fensterschrift());
  menuBar()->addMenu(&dateiMenue_);
  menuBar()->addMenu(&ansichtMenue_);
  menuBar()->addMenu(&hilfeMenue_);
}

void TFormPlaneten::Verbinden() {
  connect(&jahrPfeile_, &AufAbPfeile::Geaendert, this, &TFormPlaneten::JahrWaehlen);
  connect(&jahrFeld_, &Jahresfeld::Gewaehlt, this, &TFormPlaneten::JahrWaehlen);
  // The button beside the site runs the menu's command and is enabled with it.
  connect(&ortKnopf_, &QPushButton::clicked, &ortAktion_, &QAction::trigger);
  connect(&ortAktion_, &QAction::enabledChanged, &ortKnopf_, &QWidget::setEnabled);
  connect(&erzeugungsDialog_, &TErzeugungsDialog::Abgebrochen, this, [this] { beschaffung_.Abbrechen(); });
  connect(&objektListe_, &QComboBox::currentIndexChanged, this, &TFormPlaneten::ObjektWaehlen);
  connect(&monatListe_, &QComboBox::currentIndexChanged, this, &TFormPlaneten::MonatWaehlen);
  connect(&registerKarten_, &QTabWidget::currentChanged, this, &TFormPlaneten::MonatslisteEinblenden);

  connect(&eigenesObjektDialog_, &TFormEigene::KatalogGewuenscht, &katalogDialog_, &QDialog::exec);
  connect(&katalogDialog_, &TFormObjLaden::EintragGeladen, &eigenesObjektDialog_,
          &TFormEigene::KatalogEintragSetzen);
  connect(&eigenesObjektDialog_, &TFormEigene::ObjektUebernommen, this, &TFormPlaneten::EigenesObjektUebernehmen);
  connect(&eigenesObjektDialog_, &TFormEigene::Ungueltig, this,
          [this](const QString& meldung) { Meldung(meldung.toStdString(), true); });
  connect(&eigenesObjektDialog_, &TFormEigene::KleinkoerperGewuenscht, this, &TFormPlaneten::KleinkoerperWaehlen);
  connect(&kleinkoerperDialog_, &TFormKleinkoerper::KoerperUebernommen, this, &TFormPlaneten::KleinkoerperUebernehmen);
  connect(&kleinkoerperDialog_, &TFormKleinkoerper::Fehlerhaft, this,
          [this](const QString& meldung) { Meldung(meldung.toStdString(), true); });
}

void TFormPlaneten::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (gezeigt_) return;
  gezeigt_ = true;
  // The start-up runs from the event loop, once the window is on the screen.
  QMetaObject::invokeMethod(this, &TFormPlaneten::Starten, Qt::QueuedConnection);
}

void TFormPlaneten::Starten() {
  // Only now, with the window on the screen, its frame is known.
  if (AnBildschirmAnpassen(*this, zentrale_))
    Meldung("Mit so mickriger Bildschirmauflösung sollte man es bleiben lassen!", false);
  jahrPfeile_.PositionSetzen(startjahr_);
  const int jahr = jahrPfeile_.Position();
  jahrFeld_.JahrZeigen(jahr);
  // A first start without a site: asked only when this year's file is found nowhere, so that a
  // folder of year files (the shipped examples) starts as before.
  if (!beschaffung_.Eingestellt().Ort && !beschaffung_.Vorhanden(jahr)) OrtErfragen();
  beschaffung_.MitJahresdatei(jahr, [this, jahr](std::optional<Fehler> nichtErzeugt) {
    warteHinweis_ = std::make_unique<TBitteWartenDialog>(this);
    warteHinweis_->show();
    warteHinweis_->repaint();
    modell_.BedingungenSetzen(GespeicherteBedingungen());
    achsenAktion_.setChecked(AchsenLesen(einstellungsdatei_));
    modell_.AchsenSetzen(achsenAktion_.isChecked());
    modell_.Starten(jahr, std::move(nichtErzeugt));
    Anzeigen();
    // Ready for the keyboard (F1) at once, also where no window manager hands the focus over.
    activateWindow();
  });
}

void TFormPlaneten::JahrWaehlen(int jahr) {
  jahrPfeile_.PositionSetzen(jahr);
  jahrFeld_.JahrZeigen(jahr);
  beschaffung_.MitJahresdatei(jahr, [this, jahr](std::optional<Fehler> nichtErzeugt) {
    modell_.JahrWaehlen(jahr, std::move(nichtErzeugt));
    Anzeigen();
  });
}

void TFormPlaneten::OrtWaehlen() {
  if (!OrtErfragen()) return;
  beschaffung_.MitJahresdatei(modell_.Jahr(), [this](std::optional<Fehler> nichtErzeugt) {
    modell_.OrtGewechselt(std::move(nichtErzeugt));
    Anzeigen();
  });
}

bool TFormPlaneten::OrtErfragen() {
  ortDialog_.Setzen(beschaffung_.Vorschlag(modell_.Datei(), modell_.Ort()), beschaffung_.Eingestellt().Ort.has_value());
  if (ortDialog_.exec() != QDialog::Accepted) return false;
  Einstellungen neu = beschaffung_.Eingestellt();
  if (ortDialog_.ArbeitsordnerGewaehlt())
    neu.Ort.reset();
  else
    neu = ortDialog_.Eingabe();
  beschaffung_.Einstellen(neu);
  if (const auto gespeichert = EinstellungenSchreiben(einstellungsdatei_, neu); !gespeichert)
    Meldung(gespeichert.Meldung() + "\nDer Ort gilt bis zum Ende dieser Sitzung.", false);
  return true;
}

Beobachtungsbedingungen TFormPlaneten::GespeicherteBedingungen() {
  const Beobachtungseinstellung e = BeobachtungLesen(einstellungsdatei_);
  Beobachtungsbedingungen b{static_cast<double>(e.Mindesthoehe), {}, e.Mondfrei};
  if (!e.Horizontprofil.empty()) {
    if (auto profil = HorizontprofilLesen(e.Horizontprofil); profil)
      b.Profil = std::move(*profil);
    else
      Meldung(profil.Meldung() + "\nDas Diagramm zeigt den mathematischen Horizont.", false);
  }
  return b;
}

void TFormPlaneten::BeobachtungWaehlen() {
  beobachtungDialog_.Setzen(BeobachtungLesen(einstellungsdatei_), modell_.Bedingungen().Profil);
  if (beobachtungDialog_.exec() != QDialog::Accepted) return;
  BeobachtungSchreiben(einstellungsdatei_, beobachtungDialog_.Einstellung());
  modell_.BedingungenWaehlen(beobachtungDialog_.Bedingungen());
  Anzeigen();
}

void TFormPlaneten::AchsenWaehlen(bool angepasst) {
  AchsenSchreiben(einstellungsdatei_, angepasst);
  modell_.AchsenWaehlen(angepasst);
  Anzeigen();
}

void TFormPlaneten::closeEvent(QCloseEvent* event) {
  FenstergroesseSchreiben(einstellungsdatei_, GroesseZumMerken(*this));
  beschaffung_.Beenden();
  QMainWindow::closeEvent(event);
}

void TFormPlaneten::ObjektWaehlen(int listenplatz) {
  if (const auto objekt = ObjektVonNummer(listenplatz)) modell_.ObjektWaehlen(*objekt);
  Anzeigen();
}

void TFormPlaneten::MonatWaehlen(int monat) {
  modell_.MonatWaehlen(monat);
  Anzeigen();
}

void TFormPlaneten::ZeitskalaWeiter() {
  modell_.ZeitskalaWeiter();
  Anzeigen();
  himmelsjahrDialog_.ZeitskalaSetzen(modell_.Zeitskala());
}

void TFormPlaneten::MonatslisteEinblenden(int karte) {
  // The value charts always span the whole year: there the field "Jahr" beneath shows through.
  monatListe_.setVisible(karte == static_cast<int>(Diagramm::Sichtbarkeit));
}

void TFormPlaneten::LegendeZeigen() {
  if (legendeDialog_.isVisible()) {
    legendeDialog_.raise();
    legendeDialog_.activateWindow();
    return;
  }
  legendeDialog_.show();
}

void TFormPlaneten::LegendeModalZeigen() {
  // Open from the menu already: raise that one rather than a second, modal legend.
  if (legendeDialog_.isVisible()) {
    LegendeZeigen();
    return;
  }
  legendeDialog_.exec();
}

void TFormPlaneten::EigenenEintragSetzen(const QString& name) {
  // The model runs the object change once, after this.
  const QSignalBlocker still(objektListe_);
  if (objektListe_.count() > kLetzteNummer)
    objektListe_.setItemText(kLetzteNummer, name);
  else
    objektListe_.addItem(name);
  objektListe_.setCurrentIndex(kLetzteNummer);
}

void TFormPlaneten::EigenesObjektUebernehmen(const QString& name, const Sternort& ort) {
  EigenenEintragSetzen(name);
  modell_.EigenesObjektUebernehmen(name.toStdString(), ort);
  Anzeigen();
}

void TFormPlaneten::KleinkoerperWaehlen() {
  kleinkoerperDialog_.Vorbereiten(modell_.Jahr());
  kleinkoerperDialog_.exec();
}

void TFormPlaneten::KleinkoerperUebernehmen(const Bahnelemente& bahn) {
  // The body replaces what the entry dialog holds: it closes as after its own "OK".
  eigenesObjektDialog_.accept();
  EigenenEintragSetzen(QString::fromStdString(bahn.Name));
  modell_.KleinkoerperUebernehmen(bahn);
  Anzeigen();
}

Diagramm TFormPlaneten::Gezeigt() const { return static_cast<Diagramm>(registerKarten_.currentIndex()); }

void TFormPlaneten::Drucken() {
  const auto gedruckt =
      ausgabe_.Drucken(Gezeigt(), [this](QPrintDialog& dialog) { return DruckdialogAusfuehren(dialog); });
  if (!gedruckt) Meldung(gedruckt.Meldung(), true);
}

bool TFormPlaneten::DruckdialogAusfuehren(QPrintDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

void TFormPlaneten::SpeichernUnter() {
  speichernDialog_.GezeigtesSetzen(Gezeigt());
  // Files of the same names are replaced only when the user says so, and after a failure the
  // dialog opens again with what was typed, until the charts are written or it is cancelled.
  while (speichernDialog_.exec() == QDialog::Accepted) {
    const Speicherauftrag auftrag = speichernDialog_.Auftrag();
    if (const auto vorhanden = SchonVorhanden(auftrag, Gezeigt());
        !vorhanden.empty() && !Bestaetigen(Text(ErsetzenFrage(auftrag, vorhanden))))
      continue;
    const auto gespeichert = ausgabe_.Speichern(auftrag, Gezeigt());
    if (gespeichert) return Status(*gespeichert);
    Meldung(gespeichert.Meldung(), true);
  }
}

bool TFormPlaneten::Bestaetigen(const QString& frage) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Speichern unter"), frage, QMessageBox::NoButton, this);
  const QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
  box.setDefaultButton(box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole));
  box.setFont(Fensterschrift());
  box.exec();
  return box.clickedButton() == ja;
}

void TFormPlaneten::Anzeigen() {
  ortFeld_.setText(Text(modell_.Ort()));
  zeitskalaAktion_.setText(QString::fromUtf8(ZeitskalaText(modell_.Zeitskala())));
  for (Diagrammbild& bild : diagrammbilder_) bild.Erneuern();
  WahreMomenteHolen();
}

void TFormPlaneten::WahreMomenteHolen() {
  if (wahreLaufen_ || modell_.Jahresereignisse()) return;
  wahreLaufen_ = true;
  // A thread still there has handed its result over already: it ends at once.
  if (wahreRechnung_.joinable()) wahreRechnung_.join();
  wahreRechnung_ = std::jthread([this, zeitraum = modell_.Zeitraum()] {
    auto wahre = std::make_shared<const Jahresereignisse>(JahresereignisseVon(zeitraum));
    QMetaObject::invokeMethod(
        this, [this, wahre = std::move(wahre)] {
          wahreLaufen_ = false;
          modell_.JahresereignisseSetzen(wahre);  // the charts anew when it is the year shown
          Anzeigen();
        },
        Qt::QueuedConnection);
  });
}

void TFormPlaneten::AblesungZeigen(Diagramm diagramm, int x, int y) {
  if (!statusVorAblesung_)
    statusVorAblesung_ = {statusFelder_[0].text(), statusFelder_[1].text(),
                          statusFelder_[2].text()};
  const auto ablesung = modell_.Ablesen(diagramm, x, y);
  // Beside the plot the status line shows what it held before.
  statusFelder_[0].setText(ablesung ? Text(ablesung->Werte) : (*statusVorAblesung_)[0]);
  statusFelder_[1].setText(ablesung ? Text(ablesung->Datum) : (*statusVorAblesung_)[1]);
  statusFelder_[2].setText((*statusVorAblesung_)[2]);
}

void TFormPlaneten::AblesungBeenden() {
  if (!statusVorAblesung_) return;
  for (std::size_t i = 0; i < statusFelder_.size(); ++i)
    statusFelder_[i].setText((*statusVorAblesung_)[i]);
  statusVorAblesung_.reset();
}

void TFormPlaneten::EreignisseZeigen() {
  ereignisDialog_.Fuellen(modell_, objektListe_.currentText());
  ereignisDialog_.exec();
}

void TFormPlaneten::HimmelsjahrZeigen() {
  himmelsjahrDialog_.Zeigen(modell_.Datei().parent_path(), modell_.Jahr(), modell_.Zeitskala());
}

void TFormPlaneten::Status(std::string_view text) {
  // A sequence (a key pressed while the mouse rests on a chart) writes into the status line as
  // it was; the next move reads out again.
  AblesungBeenden();
  statusFelder_[0].setText(Text(text));
  statusFelder_[0].repaint();
}

void TFormPlaneten::Meldung(std::string_view text, bool fehlerSymbol) {
  // No wait notice behind a message; and an arrow held down would not see its release behind
  // the modal box and step on, one box per year.
  WartenAusblenden();
  jahrPfeile_.Loslassen();
  MeldungZeigen(Text(text), fehlerSymbol);
}

void TFormPlaneten::MeldungZeigen(const QString& text, bool fehlerSymbol) {
  QMessageBox box(fehlerSymbol ? QMessageBox::Critical : QMessageBox::NoIcon, QStringLiteral("Fehler"),
                  text, QMessageBox::Ok, this);
  box.setFont(Fensterschrift());
  box.exec();
}

void TFormPlaneten::JetztNeuzeichnen() { repaint(); }

void TFormPlaneten::WartenAusblenden() {
  if (warteHinweis_) warteHinweis_->hide();
}

}  // namespace velmora
