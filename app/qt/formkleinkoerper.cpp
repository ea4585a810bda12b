/*
 * Offers the bodies of an element file and one pasted line in a single filtered list and hands the
 * chosen one on by signal. DateiLaden and ZeileLaden fill koerper_ and eingefuegt_, and
 * ListeZeigen joins both into the names of namen_, which the view shows through the proxy
 * gefiltert_. Gewaehlt goes the opposite way, from the selected row back to the record, so its row
 * arithmetic must match the order in which ListeZeigen writes the names. Changes of list, filter
 * or selection end in AuswahlZeigen, which sets the epoch, the warning and the OK button.
 */
#include "app/qt/formkleinkoerper.h"

#include <QDir>
#include <QFileDialog>

#include "app/kleinkoerper.h"
#include "app/qt/einstellungen.h"
#include "app/qt/fenster.h"
#include "import/bahnelemente_leser.h"

namespace velmora {
namespace {

// A message box lists this many faulty lines of a file at most, then counts the rest.
constexpr std::size_t kHoechstensGezeigt = 10;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// With 13 faults the text has ten messages and a last line counting 3 more; with exactly ten there
// is no count line.
QString Fehlertext(const Fehlerliste& fehler) {
  QStringList zeilen;
  for (std::size_t i = 0; i < fehler.size() && i < kHoechstensGezeigt; ++i) zeilen << Text(fehler[i].Meldung);
  if (fehler.size() > kHoechstensGezeigt)
    zeilen << QStringLiteral("… und %1 weitere fehlerhafte Zeilen.").arg(fehler.size() - kHoechstensGezeigt);
  return zeilen.join(QLatin1Char('\n'));
}

}  // namespace

TFormKleinkoerper::TFormKleinkoerper(std::filesystem::path einstellungsdatei, QWidget* parent)
    : QDialog(parent), einstellungsdatei_(std::move(einstellungsdatei)) {
  setObjectName(QStringLiteral("FormKleinkoerper"));
  setWindowTitle(QStringLiteral("Komet / Kleinplanet"));
  setFont(Fensterschrift());
  setFixedSize(441, 405);

  dateiKnopf_.setObjectName(QStringLiteral("DateiKnopf"));
  // Push buttons in a QDialog are auto-default, so without this a focused button would take the
  // Enter key from OK.
  dateiKnopf_.setAutoDefault(false);
  dateiKnopf_.setGeometry(8, 8, 89, 25);
  herkunft_.setObjectName(QStringLiteral("Herkunft"));
  herkunft_.setGeometry(104, 12, 329, 17);
  herkunft_.setText(QStringLiteral("Keine Datei geladen"));

  zeileBeschriftung_.setGeometry(8, 44, 48, 17);
  zeile_.setObjectName(QStringLiteral("Zeile"));
  zeile_.setPlaceholderText(QStringLiteral("eine Zeile im Format des Minor Planet Center"));
  zeile_.setGeometry(56, 42, 281, 21);
  einfuegenKnopf_.setObjectName(QStringLiteral("EinfuegenKnopf"));
  einfuegenKnopf_.setAutoDefault(false);
  einfuegenKnopf_.setGeometry(344, 40, 89, 25);

  sucheBeschriftung_.setGeometry(8, 76, 48, 17);
  suche_.setObjectName(QStringLiteral("Suche"));
  suche_.setClearButtonEnabled(true);
  suche_.setGeometry(56, 74, 377, 21);

  // The view works on the proxy, so its indexes are proxy rows and need mapToSource before they
  // mean a row of namen_.
  gefiltert_.setSourceModel(&namen_);
  gefiltert_.setFilterCaseSensitivity(Qt::CaseInsensitive);
  liste_.setObjectName(QStringLiteral("KoerperListe"));
  liste_.setModel(&gefiltert_);
  liste_.setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_.setSelectionMode(QAbstractItemView::SingleSelection);
  liste_.setUniformItemSizes(true);  // a whole MPCORB.DAT lists quickly
  liste_.setGeometry(8, 104, 425, 185);

  epoche_.setObjectName(QStringLiteral("Epoche"));
  epoche_.setGeometry(8, 296, 425, 17);
  warnung_.setObjectName(QStringLiteral("EpochenWarnung"));
  warnung_.setWordWrap(true);
  warnung_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  warnung_.setStyleSheet(QStringLiteral("color: #c00000"));
  warnung_.setGeometry(8, 316, 425, 52);

  okKnopf_.setObjectName(QStringLiteral("OkKnopf"));
  okKnopf_.setDefault(true);
  okKnopf_.setGeometry(264, 372, 75, 25);
  abbruchKnopf_.setObjectName(QStringLiteral("AbbruchKnopf"));
  abbruchKnopf_.setAutoDefault(false);
  abbruchKnopf_.setGeometry(352, 372, 75, 25);

  connect(&dateiKnopf_, &QPushButton::clicked, this, &TFormKleinkoerper::DateiWaehlen);
  connect(&einfuegenKnopf_, &QPushButton::clicked, this, [this] { ZeileLaden(zeile_.text()); });
  // The search text is matched literally: brackets or dots in a body's name are not taken as a
  // pattern.
  connect(&suche_, &QLineEdit::textChanged, &gefiltert_, &QSortFilterProxyModel::setFilterFixedString);
  // A filter that hides the selection leaves none; a new list as well.
  connect(&gefiltert_, &QAbstractItemModel::layoutChanged, this, &TFormKleinkoerper::AuswahlZeigen);
  connect(&gefiltert_, &QAbstractItemModel::rowsRemoved, this, &TFormKleinkoerper::AuswahlZeigen);
  // A model reset clears the selection without a selectionChanged signal, so it needs a connection
  // of its own.
  connect(&gefiltert_, &QAbstractItemModel::modelReset, this, &TFormKleinkoerper::AuswahlZeigen);
  // This must come after setModel, which gives the view a new selection model; a connection to the
  // earlier one would stay silent.
  connect(liste_.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TFormKleinkoerper::AuswahlZeigen);
  connect(&liste_, &QListView::doubleClicked, this, &TFormKleinkoerper::Uebernehmen);
  connect(&okKnopf_, &QPushButton::clicked, this, &TFormKleinkoerper::Uebernehmen);
  connect(&abbruchKnopf_, &QPushButton::clicked, this, &QDialog::reject);
  // No signal has come yet, so this sets the starting state: no epoch, no warning, OK disabled.
  AuswahlZeigen();

  BildschirmMitte(*this);
}

void TFormKleinkoerper::Vorbereiten(int jahr) {
  jahr_ = jahr;
  // exchange sets the flag and returns its old value, so the remembered file is tried on the first
  // call only, even if reading it fails. Later calls keep the list.
  if (!std::exchange(vorbereitet_, true))
    if (const auto gemerkt = ElementdateiLesen(einstellungsdatei_)) DateiLaden(*gemerkt);
  // The year may have changed while the selection did not, so no signal would renew the warning.
  AuswahlZeigen();
}

void TFormKleinkoerper::DateiWaehlen() {
  const auto gemerkt = ElementdateiLesen(einstellungsdatei_);
  const QString ordner = gemerkt ? QString::fromStdString(gemerkt->parent_path().string()) : QDir::homePath();
  const QString datei = QFileDialog::getOpenFileName(
      this, QStringLiteral("Bahnelemente laden"), ordner,
      QStringLiteral("Bahnelemente (*.txt *.TXT *.dat *.DAT);;Alle Dateien (*)"));
  // Cancelling the file dialog gives an empty string, and the list and the remembered path stay as
  // they are.
  if (!datei.isEmpty()) DateiLaden(datei.toStdString());
}

void TFormKleinkoerper::DateiLaden(const std::filesystem::path& datei) {
  auto gelesen = BahnelementeLesen(datei);
  // Returning here, before the path is stored or a member changed, is what keeps the old list and
  // the old remembered file when reading fails.
  if (!gelesen) return emit Fehlerhaft(Text(gelesen.Meldung()));
  ElementdateiSchreiben(einstellungsdatei_, datei);
  koerper_ = std::move(gelesen->Koerper);
  dateiname_ = QString::fromStdString(datei.filename().string());
  // koerper_ and dateiname_ must both be set by now: ListeZeigen reads them, and its model reset
  // runs Gewaehlt on koerper_.
  ListeZeigen();
  herkunft_.setToolTip(QString::fromStdString(datei.string()));
  // At most one message goes out per file. Faulty lines come first, so a file with nothing but
  // faulty lines reports those and not that it is empty.
  if (!gelesen->Fehler.empty()) emit Fehlerhaft(Fehlertext(gelesen->Fehler));
  else if (koerper_.empty())
    emit Fehlerhaft(Text("Die Datei " + datei.string() + " enthält keine Bahnelemente."));
}

void TFormKleinkoerper::ZeileLaden(const QString& zeile) {
  auto koerper = BahnelementeZeile(zeile.toStdString());
  if (!koerper) return emit Fehlerhaft(Text("Die eingefügte Zeile: " + koerper.Meldung() + "."));
  // Reached only with a good line; a faulty one leaves the body pasted before in place.
  eingefuegt_ = std::move(*koerper);
  ListeZeigen();
  // The search is cleared before the index is taken: a filter could hide the pasted body, and
  // proxy row 0 would then be another body or none.
  suche_.clear();
  liste_.setCurrentIndex(gefiltert_.index(0, 0));
}

void TFormKleinkoerper::reject() {
  // The pasted body is gone before the list is rebuilt. Without one the list is left alone,
  // because a rebuild would also clear the selection. Escape ends up here too.
  if (std::exchange(eingefuegt_, std::nullopt)) ListeZeigen();
  QDialog::reject();
}

void TFormKleinkoerper::ListeZeigen() {
  QStringList namen;
  namen.reserve(static_cast<qsizetype>(koerper_.size()) + 1);
  if (eingefuegt_) namen << Text(eingefuegt_->Name);
  for (const Bahnelemente& b : koerper_) namen << Text(b.Name);
  // Setting the strings resets the model, so whatever was selected is deselected and AuswahlZeigen
  // runs.
  namen_.setStringList(namen);
  QString herkunft = dateiname_.isEmpty() ? QString() : dateiname_ + QStringLiteral(": %1 Körper").arg(koerper_.size());
  if (eingefuegt_)
    herkunft = herkunft.isEmpty() ? QString::fromUtf8("Eingefügte Zeile: 1 Körper")
                                  : herkunft + QString::fromUtf8(" und die eingefügte Zeile");
  herkunft_.setText(herkunft.isEmpty() ? QStringLiteral("Keine Datei geladen") : herkunft);
}

// The pointer leads into eingefuegt_ or koerper_ and holds only until one of them is changed; null
// means that nothing is selected.
const Bahnelemente* TFormKleinkoerper::Gewaehlt() const {
  const QModelIndexList gewaehlt = liste_.selectionModel()->selectedIndexes();
  if (gewaehlt.isEmpty()) return nullptr;
  int zeile = gefiltert_.mapToSource(gewaehlt.front()).row();
  // The decrement happens only when a pasted body exists. Then row 0 is that body and row 3
  // becomes koerper_[2]; without one, row 3 stays koerper_[3].
  if (eingefuegt_ && zeile-- == 0) return &*eingefuegt_;
  if (zeile < 0 || static_cast<std::size_t>(zeile) >= koerper_.size()) return nullptr;
  return &koerper_[static_cast<std::size_t>(zeile)];
}

void TFormKleinkoerper::AuswahlZeigen() {
  const Bahnelemente* b = Gewaehlt();
  okKnopf_.setEnabled(b != nullptr);
  epoche_.setText(b ? Text("Epoche der Bahnelemente: " + EpochenText(*b)) : QString());
  const auto warnung = b ? EpochenWarnung(*b, jahr_) : std::nullopt;
  warnung_.setText(warnung ? Text(*warnung) : QString());
}

void TFormKleinkoerper::Uebernehmen() {
  const Bahnelemente* b = Gewaehlt();
  // A double click gets here without passing the OK button, so its disabled state is not enough to
  // rule out an empty selection.
  if (!b) return;
  const Bahnelemente bahn = *b;  // the list may change under a slot of the signal
  // The dialog closes before the signal goes out, so receivers run with it already hidden.
  accept();
  emit KoerperUebernommen(bahn);
}

}  // namespace velmora
