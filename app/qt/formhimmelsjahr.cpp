/*
 * Computes a year's sky events in a worker thread and shows them in a table. Rechnen() clears the
 * old year and starts the thread, whose result is posted to the dialog's own thread, where
 * Fertig() stores it in jahr_ and fills the table. Gezeigte() applies the filters for the table,
 * the copied lines and the calendar, while printing reads the table's cells. Members are touched
 * in the dialog's thread alone, so they need no lock.
 */
#include "app/qt/formhimmelsjahr.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <utility>

#include "app/kalender.h"
#include "app/qt/fenster.h"
#include "sky/textformen.h"

namespace velmora {

namespace {
QString Text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TFormHimmelsjahr::TFormHimmelsjahr(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormHimmelsjahr"));
  setFont(Fensterschrift());
  resize(860, 560);

  // The index of a box is the value of its Rubrik; Gezeigte() relies on this when it looks up an
  // event's box.
  for (std::size_t i = 0; i < filter_.size(); ++i) {
    QCheckBox& f = filter_[i];
    f.setText(QString::fromUtf8(ephem::RubrikName(static_cast<ephem::Rubrik>(i))));
    f.setObjectName(QStringLiteral("Filter%1").arg(i));
    // Checked before toggled is connected, so that building the dialog does not run Fuellen() once
    // for each box.
    f.setChecked(true);
    connect(&f, &QCheckBox::toggled, this, &TFormHimmelsjahr::Fuellen);
    filterZeile_.addWidget(&f);
  }
  filterZeile_.addStretch();

  tabelle_.setObjectName(QStringLiteral("HimmelsTabelle"));
  // Fuellen() and Drucken() run over the same four columns; a new one has to be added there too.
  tabelle_.setColumnCount(4);
  tabelle_.setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Zeit"),
                                      QStringLiteral("Ereignis"), QStringLiteral("Angaben")});
  tabelle_.verticalHeader()->hide();
  tabelle_.horizontalHeader()->setStretchLastSection(true);
  tabelle_.setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabelle_.setSelectionBehavior(QAbstractItemView::SelectRows);

  kopierenKnopf_.setText(QStringLiteral("Kopieren"));
  kopierenKnopf_.setToolTip(QString::fromUtf8("Die gezeigten Ereignisse in die Zwischenablage kopieren"));
  druckenKnopf_.setText(QStringLiteral("Drucken"));
  druckenKnopf_.setObjectName(QStringLiteral("DruckenKnopf"));
  kalenderKnopf_.setText(QString::fromUtf8("Als Kalender speichern…"));
  schliessenKnopf_.setText(QString::fromUtf8("Schließen"));
  schliessenKnopf_.setDefault(true);
  connect(&kopierenKnopf_, &QPushButton::clicked, this, &TFormHimmelsjahr::Kopieren);
  connect(&druckenKnopf_, &QPushButton::clicked, this, &TFormHimmelsjahr::Drucken);
  connect(&kalenderKnopf_, &QPushButton::clicked, this, &TFormHimmelsjahr::KalenderSpeichern);
  connect(&schliessenKnopf_, &QPushButton::clicked, this, &QDialog::accept);

  hinweis_.setObjectName(QStringLiteral("HimmelsHinweis"));
  hinweis_.setWordWrap(true);
  spalte_.addLayout(&filterZeile_);
  spalte_.addWidget(&hinweis_);
  spalte_.addWidget(&tabelle_);
  knoepfe_.addWidget(&kopierenKnopf_);
  knoepfe_.addWidget(&druckenKnopf_);
  knoepfe_.addWidget(&kalenderKnopf_);
  knoepfe_.addStretch();
  knoepfe_.addWidget(&schliessenKnopf_);
  spalte_.addLayout(&knoepfe_);
}

// A computation still running is waited for (a tenth of a second at most); its result, posted
// to the dialog, goes with it.
TFormHimmelsjahr::~TFormHimmelsjahr() = default;

// Rechnen() comes first, so that the dialog does not appear with the rows of the year before. For
// a dialog already open, the last two calls bring it to the front.
void TFormHimmelsjahr::Zeigen(const std::filesystem::path& ordner, int jahr, Zeitskala skala) {
  Rechnen(ordner, jahr, skala);
  show();
  raise();
  activateWindow();
}

void TFormHimmelsjahr::ZeitskalaSetzen(Zeitskala skala) {
  // Passes ordner_ itself by reference, so Rechnen() assigns the field to itself there; clearing
  // it first would lose the folder. While the dialog is closed nothing is noted, as the next
  // Zeigen() brings its own scale.
  if (isVisible() && skala != skala_) Rechnen(ordner_, gezeigtesJahr_, skala);
}

void TFormHimmelsjahr::Rechnen(const std::filesystem::path& ordner, int jahr, Zeitskala skala) {
  skala_ = skala;
  ordner_ = ordner;
  gezeigtesJahr_ = jahr;
  // Without a year, the Fuellen() below empties the table and disables the buttons that need one.
  jahr_.reset();
  // Marks results still under way as outdated: if order 4 is running when order 5 starts, the
  // result of 4 arrives with 4 != 5 and is dropped.
  const int auftrag = ++auftrag_;
  setWindowTitle(QStringLiteral("Himmelsjahr %1").arg(jahr));
  hinweis_.setText(QString::fromUtf8("Die Ereignisse des Jahres werden berechnet …"));
  Fuellen();
  // One computation at a time: the one before ends first (its result is dropped below).
  rechnung_ = std::jthread([this, ordner, jahr, skala, auftrag] {
    // Runs in the worker thread and uses the captured copies instead of members, which the dialog
    // may change meanwhile.
    HimmelsjahrDerDatei ergebnis = HimmelsjahrIn(ordner, jahr, skala);
    // Queued, so that the inner function runs in the dialog's event loop, where widgets may be
    // touched. It is mutable because it moves the result on out of its capture.
    QMetaObject::invokeMethod(
        this, [this, auftrag, e = std::move(ergebnis)]() mutable {
          if (auftrag == auftrag_) Fertig(std::move(e));
        },
        Qt::QueuedConnection);
  });
}

// jahr_ has to be set before Fuellen(), which reads it through Gezeigte(). The note line stays
// visible just when there is something to say about a missing site.
void TFormHimmelsjahr::Fertig(HimmelsjahrDerDatei ergebnis) {
  jahr_ = std::move(ergebnis);
  const QString ort = jahr_->Jahr.Ort ? Text(jahr_->Jahr.Ort->Name) : QStringLiteral("ohne Ort");
  setWindowTitle(QString::fromUtf8("Himmelsjahr %1 – %2").arg(jahr_->Jahr.Jahr).arg(ort));
  hinweis_.setText(Text(jahr_->OhneOrt));
  hinweis_.setVisible(!jahr_->OhneOrt.empty());
  Fuellen();
}

// Returns a filtered copy in the order of the computed events; before a result is there, a year
// without events.
ephem::Himmelsjahr TFormHimmelsjahr::Gezeigte() const {
  ephem::Himmelsjahr gezeigt;
  if (!jahr_) return gezeigt;
  gezeigt.Jahr = jahr_->Jahr.Jahr;
  gezeigt.Ort = jahr_->Jahr.Ort;
  for (const ephem::Himmelsereignis& e : jahr_->Jahr.Ereignisse)
    if (filter_[static_cast<std::size_t>(e.Art)].isChecked()) gezeigt.Ereignisse.push_back(e);
  return gezeigt;
}

// Rebuilds all rows, after each change of a filter as well as for a new year.
void TFormHimmelsjahr::Fuellen() {
  const ephem::Himmelsjahr gezeigt = Gezeigte();
  // The rows must exist before setItem() can fill them; surplus rows go together with their items.
  tabelle_.setRowCount(static_cast<int>(gezeigt.Ereignisse.size()));
  for (int zeile = 0; zeile < tabelle_.rowCount(); ++zeile) {
    const ephem::Himmelsereignis& e = gezeigt.Ereignisse[static_cast<std::size_t>(zeile)];
    const double t = InZeitskala(e.Ut, skala_);
    const QString spalten[] = {Text(DatumText(t)), Text(UhrzeitText(t)), Text(e.Ereignis),
                               Text(e.Angaben)};
    // The table takes ownership of the item and deletes the one it replaces.
    for (int s = 0; s < 4; ++s) tabelle_.setItem(zeile, s, new QTableWidgetItem(spalten[s]));
  }
  tabelle_.resizeColumnsToContents();
  // Depends on a year being there, not on rows: with every filter off the buttons stay enabled and
  // work on an empty selection.
  for (QPushButton* k : {&kopierenKnopf_, &druckenKnopf_, &kalenderKnopf_}) k->setEnabled(jahr_.has_value());
}

QString TFormHimmelsjahr::Zeilen() const {
  QStringList zeilen;
  for (const ephem::Himmelsereignis& e : Gezeigte().Ereignisse) zeilen << Text(HimmelsjahrZeile(e, skala_));
  return zeilen.join(QLatin1Char('\n'));
}

void TFormHimmelsjahr::Kopieren() {
  QApplication::clipboard()->setText(Zeilen());
  // Counts the events instead of line breaks, so that an empty selection reports 0 and not 1.
  Hinweisen(kopierenKnopf_, KopiertText(static_cast<int>(Gezeigte().Ereignisse.size())));
}

// Prints what the table shows, as an HTML table under the window's title. The printer is made anew
// each time, so its settings do not carry over to the next print.
void TFormHimmelsjahr::Drucken() {
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&drucker, this);
  if (!druckdialog_(dialog)) return;
  QString html = QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\">")
                     .arg(windowTitle().toHtmlEscaped());
  for (int zeile = 0; zeile < tabelle_.rowCount(); ++zeile) {
    html += QStringLiteral("<tr>");
    for (int s = 0; s < 4; ++s)
      html += QStringLiteral("<td>%1</td>").arg(tabelle_.item(zeile, s)->text().toHtmlEscaped());
    html += QStringLiteral("</tr>");
  }
  QTextDocument dokument;
  dokument.setDefaultFont(Fensterschrift());
  dokument.setHtml(html + QStringLiteral("</table>"));
  // The document has no page size of its own, so print() breaks it into pages to fit the
  // printer's.
  dokument.print(&drucker);
}

void TFormHimmelsjahr::KalenderSpeichern() {
  const QString datei = QFileDialog::getSaveFileName(
      this, QString::fromUtf8("Als Kalender speichern"),
      QDir::home().filePath(QStringLiteral("himmelsjahr%1.ics").arg(jahr_ ? jahr_->Jahr.Jahr : 0)),
      QStringLiteral("iCalendar (*.ics)"));
  if (datei.isEmpty()) return;
  // The namespace must be named, because the member function of the same name hides the free one.
  // The filters apply here too: events switched off are not written.
  if (const auto geschrieben = velmora::KalenderSpeichern(Gezeigte(), datei.toStdString()); !geschrieben)
    QMessageBox::warning(this, QStringLiteral("Fehler"), Text(geschrieben.Meldung()));
}

}  // namespace velmora
