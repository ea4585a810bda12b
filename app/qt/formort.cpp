/*
 * Takes an observing site and the values of the Great Red Spot as text and turns them into an
 * Einstellungen object. Setzen fills the fields, and any change of their text runs Pruefen, which
 * marks what cannot be read and enables OK only when every field can. Eingabe parses the same
 * texts with the same readers, so after OK it gets the values that were just checked. Picking a
 * town writes into the same fields and is checked the same way. The button for the working folder
 * also accepts the dialog, so a caller has to ask ArbeitsordnerGewaehlt to tell the two apart.
 */
#include "app/qt/formort.h"

#include "app/qt/fenster.h"
#include "ephem/ortsangaben.h"
#include "sky/winkel.h"
#include "app/qt/ortsliste.h"

namespace velmora {
namespace {

// Fixed number of decimals with a point, whatever the locale: 52.5 with two places gives "52.50".
QString Zahl(double wert, int stellen) { return QString::number(wert, 'f', stellen); }

// A site value as the settings keep it: up to six decimals, no trailing zeros.
QString Kurz(double wert) { return QString::number(wert, 'g', 10); }

// Marks `feld` when `ergebnis` failed and adds the reason to `gruende`. An empty field is not yet
// filled rather than wrong: it keeps its colour (and its example text stays readable).
template <class T>
bool Markieren(QLineEdit& feld, const Ergebnis<T>& ergebnis, QStringList& gruende) {
  // Only the colour is withheld from an empty field. If its reader fails, the reason is still
  // added and the result is still false, so OK stays disabled.
  const bool falsch = !ergebnis && !feld.text().trimmed().isEmpty();
  feld.setStyleSheet(falsch ? QStringLiteral("QLineEdit { background: #ffd0d0; }") : QString());
  feld.setToolTip(ergebnis ? QString() : QString::fromStdString(ergebnis.Meldung()));
  if (!ergebnis) gruende << QString::fromStdString(ergebnis.Meldung());
  return ergebnis.Ok();
}

}  // namespace

TFormOrt::TFormOrt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormOrt"));
  setWindowTitle(QStringLiteral("Beobachtungsort"));
  setFont(Fensterschrift());
  setFixedSize(560, 450);

  sucheBeschriftung_.setGeometry(8, 10, 60, 16);
  suche_.setObjectName(QStringLiteral("OrtSuche"));
  suche_.setPlaceholderText(QStringLiteral("Ortsname"));
  suche_.setGeometry(8, 28, 200, 21);
  liste_.setObjectName(QStringLiteral("OrtListe"));
  liste_.setGeometry(8, 54, 200, 200);
  for (const Stadt& stadt : Ortsliste()) {
    auto* eintrag = new QListWidgetItem(QString::fromUtf8(stadt.Name) + QStringLiteral(" (") +
                                        QString::fromLatin1(stadt.Land) + QLatin1Char(')'));
    // The item carries its town's index, found as the distance from the start of the array. This
    // needs Ortsliste() to hand out the same contiguous array on each call; the row in the list
    // plays no part.
    eintrag->setData(Qt::UserRole, QVariant::fromValue(static_cast<int>(&stadt - Ortsliste().data())));
    liste_.addItem(eintrag);  // the list owns its items
  }

  const struct {
    QLabel* beschriftung;
    QLineEdit* feld;
    const char* name;
    const char* beispiel;
  } ortsfelder[] = {
      {&nameBeschriftung_, &name_, "OrtName", "Hamburg"},
      {&breiteBeschriftung_, &breite_, "OrtBreite", "53.55 oder 53°33' N"},
      {&laengeBeschriftung_, &laenge_, "OrtLaenge", "9.99 oder 9°59' O"},
      {&hoeheBeschriftung_, &hoehe_, "OrtHoehe", "6"},
  };
  // Four fields in steps of 30 bring this from 28 to 148, where the hint text then starts.
  int oben = 28;
  for (const auto& f : ortsfelder) {
    f.beschriftung->setGeometry(224, oben + 3, 70, 16);
    f.feld->setObjectName(QString::fromLatin1(f.name));
    f.feld->setPlaceholderText(QString::fromUtf8(f.beispiel));
    f.feld->setGeometry(296, oben, 256, 21);
    oben += 30;
  }
  ortHinweis_.setText(QString::fromUtf8(
      "Breite und Länge als Dezimalzahl (52.52 oder 52,52) oder in Grad und Minuten (52°31' N, "
      "13°24' O oder E); Süd und West mit S/W oder einem Minuszeichen."));
  ortHinweis_.setWordWrap(true);
  ortHinweis_.setGeometry(224, oben, 328, 64);

  grf_.setGeometry(8, 264, 544, 100);
  const struct {
    QLabel* beschriftung;
    QLineEdit* feld;
    const char* name;
    int links;
  } grfFelder[] = {
      {&grfLaengeBeschriftung_, &grfLaenge_, "GrfLaenge", 8},
      {&grfDatumBeschriftung_, &grfDatum_, "GrfDatum", 190},
      {&grfDriftBeschriftung_, &grfDrift_, "GrfDrift", 372},
  };
  for (const auto& f : grfFelder) {
    // The parent is the group box, so these positions count from its corner. Each field is 164
    // wide: the first ends at 172, the next starts at 190.
    f.beschriftung->setGeometry(f.links, 20, 110, 16);
    f.feld->setObjectName(QString::fromLatin1(f.name));
    f.feld->setGeometry(f.links, 38, 164, 21);
  }
  // The 1,65 comes from Jupiter's rotation: System II turns once in about 595.7 minutes, and 595.7
  // / 360 is about 1.65 minutes for a degree.
  grfHinweis_.setText(QString::fromUtf8(
      "Aktuelle Werte veröffentlichen JUPOS, ALPO und BAA. Jedes Grad Länge verschiebt die "
      "Durchgänge des GRF um 1,65 Minuten."));
  grfHinweis_.setWordWrap(true);
  grfHinweis_.setGeometry(8, 64, 528, 32);

  fehler_.setObjectName(QStringLiteral("OrtFehler"));
  fehler_.setStyleSheet(QStringLiteral("color: #b00000;"));
  fehler_.setWordWrap(true);
  fehler_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fehler_.setGeometry(8, 370, 544, 36);
  arbeitsordnerKnopf_.setObjectName(QStringLiteral("OrtArbeitsordner"));
  arbeitsordnerKnopf_.setToolTip(QString::fromUtf8(
      "Den Ort aus den Einstellungen entfernen und wieder die Jahresdateien des Arbeitsordners zeigen"));
  arbeitsordnerKnopf_.setAutoDefault(false);
  arbeitsordnerKnopf_.setGeometry(8, 416, 300, 25);
  okKnopf_.setDefault(true);
  okKnopf_.setGeometry(396, 416, 75, 25);
  abbrechenKnopf_.setGeometry(477, 416, 75, 25);

  connect(&suche_, &QLineEdit::textChanged, this, &TFormOrt::ListeFiltern);
  // A town is taken when it is selected (a click, the arrow keys), not when the list merely
  // gets a current item: focusing the list makes its first town current, which must not
  // overwrite the site the dialog opened with.
  connect(&liste_, &QListWidget::itemSelectionChanged, this, &TFormOrt::StadtUebernehmen);
  // textChanged also fires when the program sets a text, so values written by Setzen or
  // StadtUebernehmen are checked like typed ones.
  for (QLineEdit* feld : {&name_, &breite_, &laenge_, &hoehe_, &grfLaenge_, &grfDatum_, &grfDrift_})
    connect(feld, &QLineEdit::textChanged, this, &TFormOrt::Pruefen);
  connect(&arbeitsordnerKnopf_, &QPushButton::clicked, this, [this] {
    // Set before accept, so that whoever reacts to the closing already sees it. This way out does
    // not depend on valid fields, so Eingabe may then return no site.
    arbeitsordnerGewaehlt_ = true;
    accept();
  });
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);
  connect(&abbrechenKnopf_, &QPushButton::clicked, this, &QDialog::reject);

  // Runs after the fields are connected and puts the dialog into a defined state: no site, the
  // default values for the spot, and OK set to match.
  Setzen({}, false);
  BildschirmMitte(*this);
}

void TFormOrt::Setzen(const Einstellungen& e, bool ortEingestellt) {
  // The dialog can be filled again for another use, so a choice left from the last time has to be
  // reset.
  arbeitsordnerGewaehlt_ = false;
  arbeitsordnerKnopf_.setEnabled(ortEingestellt);
  suche_.clear();
  // This may call StadtUebernehmen, which returns because nothing is selected. It also lets the
  // same town be picked again later, as the signal comes only when the selection changes.
  liste_.clearSelection();
  liste_.setCurrentItem(nullptr);
  name_.setText(e.Ort ? QString::fromStdString(e.Ort->Name) : QString());
  breite_.setText(e.Ort ? Kurz(e.Ort->Breite) : QString());
  laenge_.setText(e.Ort ? Kurz(e.Ort->Laenge) : QString());
  hoehe_.setText(e.Ort ? Kurz(e.Ort->Hoehe) : QString());
  grfLaenge_.setText(QString::fromStdString(GrsTeilText(GrsTeil::Laenge, e.Grs)));
  grfDatum_.setText(QString::fromStdString(GrsTeilText(GrsTeil::Datum, e.Grs)));
  grfDrift_.setText(QString::fromStdString(GrsTeilText(GrsTeil::Drift, e.Grs)));
  // Setting a text equal to the old one sends no textChanged, so the check is also run directly.
  Pruefen();
}

Einstellungen TFormOrt::Eingabe() const {
  Einstellungen e;
  const auto name = ephem::OrtsnameLesen(name_.text().toStdString());
  const auto breite = WinkelLesen(breite_.text().toStdString(), Achse::Breite);
  const auto laenge = WinkelLesen(laenge_.text().toStdString(), Achse::Laenge);
  const auto hoehe = ephem::HoeheLesen(hoehe_.text().toStdString());
  // The site is all or nothing: if one of the four parts cannot be read, e.Ort stays empty.
  if (name && breite && laenge && hoehe) e.Ort = Standort{*breite, *laenge, *hoehe, *name};
  // A faulty part keeps the default (OK is disabled while one is faulty).
  static_cast<void>(GrsTeilLesen(GrsTeil::Laenge, grfLaenge_.text().toStdString(), e.Grs));
  // GrsTeilLesen writes its part into e.Grs; the cast drops the result on purpose.
  static_cast<void>(GrsTeilLesen(GrsTeil::Datum, grfDatum_.text().toStdString(), e.Grs));
  static_cast<void>(GrsTeilLesen(GrsTeil::Drift, grfDrift_.text().toStdString(), e.Grs));
  return e;
}

void TFormOrt::ListeFiltern(const QString& suche) {
  // Towns are hidden and not removed, so the items stay for the next search. The match covers the
  // whole text, including the country in brackets, and an empty search shows every town.
  for (int i = 0; i < liste_.count(); ++i)
    liste_.item(i)->setHidden(!liste_.item(i)->text().contains(suche.trimmed(), Qt::CaseInsensitive));
}

void TFormOrt::StadtUebernehmen() {
  const QList<QListWidgetItem*> gewaehlt = liste_.selectedItems();
  // Clearing the selection also sends the signal; without this return front() would be called on
  // an empty list.
  if (gewaehlt.isEmpty()) return;
  const Stadt& stadt = Ortsliste()[static_cast<std::size_t>(gewaehlt.front()->data(Qt::UserRole).toInt())];
  name_.setText(QString::fromUtf8(stadt.Name));
  // Coordinates are entered with two decimals, so 9.993 would become "9.99". Each setText runs
  // Pruefen at once, and the last one leaves the final state.
  breite_.setText(Zahl(stadt.Breite, 2));
  laenge_.setText(Zahl(stadt.Laenge, 2));
  hoehe_.setText(QString::number(stadt.Hoehe));
}

void TFormOrt::Pruefen() {
  QStringList gruende;
  // Only a target for GrsTeilLesen, which needs somewhere to write; the values are dropped, and
  // Eingabe reads them afresh.
  GrsAngabe grs;
  bool gueltig = Markieren(name_, ephem::OrtsnameLesen(name_.text().toStdString()), gruende);
  // &= evaluates its right side even when gueltig is already false, unlike &&. Every field is
  // therefore marked or cleared on each run, not just those up to the first fault.
  gueltig &= Markieren(breite_, WinkelLesen(breite_.text().toStdString(), Achse::Breite), gruende);
  gueltig &= Markieren(laenge_, WinkelLesen(laenge_.text().toStdString(), Achse::Laenge), gruende);
  gueltig &= Markieren(hoehe_, ephem::HoeheLesen(hoehe_.text().toStdString()), gruende);
  gueltig &= Markieren(grfLaenge_, GrsTeilLesen(GrsTeil::Laenge, grfLaenge_.text().toStdString(), grs), gruende);
  gueltig &= Markieren(grfDatum_, GrsTeilLesen(GrsTeil::Datum, grfDatum_.text().toStdString(), grs), gruende);
  gueltig &= Markieren(grfDrift_, GrsTeilLesen(GrsTeil::Drift, grfDrift_.text().toStdString(), grs), gruende);
  // The reasons stand in the order of the calls above, so with a bad latitude and a bad drift the
  // latitude is shown first.
  fehler_.setText(gruende.isEmpty() ? QString() : gruende.front());  // each field tells its own in its tooltip
  okKnopf_.setEnabled(gueltig);
}

}  // namespace velmora
