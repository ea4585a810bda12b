/*
 * Lays out the save dialog and turns its state into a Speicherauftrag; nothing is written to disk
 * here. A newly checked choice leads to Anpassen, which reads the state back through Auftrag and
 * derives the target, the hint and the use of the scale from it. The target field holds either a
 * folder or a PDF file, and zielIstDatei_ records which, so the text and the flag have to change
 * together. Speichern merely accepts the dialog.
 */
#include "app/qt/formspeichern.h"

#include <QDir>
#include <QFileDialog>

#include "app/diagrammausgabe.h"
#include "app/qt/fenster.h"
#include "charts/diagrammgeometrie.h"

namespace velmora {
namespace {

constexpr const char* kPdfAlle = "diagramme.pdf";

QString Pfad(const std::filesystem::path& pfad) { return QString::fromStdString(pfad.string()); }

struct Wahl {
  QRadioButton* knopf;
  const char* name;  // the object name the window tests find it by
};

// A row of choices at height y: the label at the left, the first choice (preset) and the others
// beside it at `links`, one group so that one of them is chosen.
void Wahlzeile(QLabel& beschriftung, QButtonGroup& gruppe, std::initializer_list<Wahl> wahlen,
               std::initializer_list<int> links, int y) {
  beschriftung.setGeometry(8, y + 2, 80, 16);
  const auto* x = links.begin();
  for (const Wahl& w : wahlen) {
    // A choice ends 4 pixels before the next one, the last at 412, which leaves 8 of the dialog's
    // 420. With `links` {96, 300} the widths are 200 and 112. `links` needs an entry for each
    // choice, since x is read once per choice.
    const int rechts = x + 1 != links.end() ? *(x + 1) - 4 : 412;
    w.knopf->setGeometry(*x, y, rechts - *x, 20);
    ++x;
    w.knopf->setObjectName(QString::fromLatin1(w.name));
    gruppe.addButton(w.knopf);
  }
  wahlen.begin()->knopf->setChecked(true);
}

}  // namespace

TFormSpeichern::TFormSpeichern(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormSpeichern"));
  setWindowTitle(QStringLiteral("Speichern unter"));
  setFont(Fensterschrift());
  setFixedSize(420, 214);

  Wahlzeile(umfangBeschriftung_, umfang_, {{&gezeigtes_, "SpeichernGezeigtes"}, {&alle_, "SpeichernAlle"}},
            {96, 300}, 10);
  Wahlzeile(formatBeschriftung_, format_,
            {{&png_, "SpeichernPng"}, {&pdf_, "SpeichernPdf"}, {&svg_, "SpeichernSvg"}}, {96, 200, 330}, 40);

  massstabBeschriftung_.setGeometry(8, 72, 80, 16);
  massstab_.setObjectName(QStringLiteral("SpeichernMassstab"));
  // Item index k - 1 stands for scale k; Auftrag relies on this when it adds 1.
  for (int k = 1; k <= kGroessterMassstab; ++k)
    massstab_.addItem(QString::fromUtf8("%1 (%2 × %3 Pixel)").arg(k).arg(k * BildBreite).arg(k * BildHoehe));
  massstab_.setGeometry(96, 70, 200, 21);

  zielBeschriftung_.setGeometry(8, 102, 80, 16);
  ziel_.setObjectName(QStringLiteral("SpeichernZiel"));
  ziel_.setGeometry(96, 100, 220, 21);
  ziel_.setText(QDir::homePath());
  durchsuchenKnopf_.setObjectName(QStringLiteral("SpeichernDurchsuchen"));
  // An autoDefault button takes over Enter while it has the focus; without it Enter stays with
  // Speichern.
  durchsuchenKnopf_.setAutoDefault(false);
  durchsuchenKnopf_.setGeometry(322, 99, 90, 23);
  hinweis_.setWordWrap(true);
  hinweis_.setGeometry(96, 128, 316, 42);

  speichernKnopf_.setObjectName(QStringLiteral("SpeichernKnopf"));
  speichernKnopf_.setDefault(true);
  speichernKnopf_.setGeometry(236, 180, 85, 25);
  abbrechenKnopf_.setObjectName(QStringLiteral("SpeichernAbbrechen"));
  abbrechenKnopf_.setAutoDefault(false);
  abbrechenKnopf_.setGeometry(327, 180, 85, 25);

  // A change of choice toggles one button off and another on; reacting to the latter runs Anpassen
  // once.
  connect(&umfang_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool an) {
    if (an) Anpassen();
  });
  connect(&format_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool an) {
    if (an) Anpassen();
  });
  connect(&ziel_, &QLineEdit::textChanged, this,
          [this](const QString& text) { speichernKnopf_.setEnabled(!text.trimmed().isEmpty()); });
  connect(&durchsuchenKnopf_, &QPushButton::clicked, this, &TFormSpeichern::Durchsuchen);
  connect(&speichernKnopf_, &QPushButton::clicked, this, &QDialog::accept);
  connect(&abbrechenKnopf_, &QPushButton::clicked, this, &QDialog::reject);
  // The presets were checked before the signals were connected, so the first state is set by this
  // call.
  Anpassen();
  BildschirmMitte(*this);
}

void TFormSpeichern::GezeigtesSetzen(Diagramm gezeigt) {
  gezeigt_ = gezeigt;
  gezeigtes_.setText(QString::fromUtf8("das gezeigte (%1)").arg(QString::fromUtf8(DiagrammName(gezeigt))));
  Anpassen();
}

Speicherauftrag TFormSpeichern::Auftrag() const {
  const Speicherformat format = pdf_.isChecked()   ? Speicherformat::Pdf
                                : svg_.isChecked() ? Speicherformat::Svg
                                                   : Speicherformat::Png;
  return {alle_.isChecked(), format, massstab_.currentIndex() + 1,
          std::filesystem::path(ziel_.text().trimmed().toStdString())};
}

std::filesystem::path TFormSpeichern::Ordner() const {
  const std::filesystem::path ziel = ziel_.text().trimmed().toStdString();
  // "/bilder/x.pdf" gives "/bilder"; a bare file name gives an empty path.
  return zielIstDatei_ ? ziel.parent_path() : ziel;
}

void TFormSpeichern::Anpassen() {
  const Speicherauftrag a = Auftrag();
  const std::filesystem::path pdf =
      a.Alle ? std::filesystem::path(kPdfAlle) : std::filesystem::path(BildName(gezeigt_)).replace_extension(".pdf");
  const bool pdfDatei = a.Format == Speicherformat::Pdf;
  // Ordner must still see the old flag, which describes the old text. From the folder "/bilder", a
  // PDF of all charts gives "/bilder/diagramme.pdf", and going back to PNG gives "/bilder" again.
  // With the flag set first, "/bilder" would pass for a file and the target become
  // "/diagramme.pdf".
  ziel_.setText(Pfad(pdfDatei ? Ordner() / pdf : Ordner()));
  zielIstDatei_ = pdfDatei;
  massstab_.setEnabled(a.Format == Speicherformat::Png);
  zielBeschriftung_.setText(pdfDatei ? QStringLiteral("Datei:") : QStringLiteral("Ordner:"));
  const auto name = [&](Diagramm d) {
    return QString::fromStdString(a.Format == Speicherformat::Svg ? SvgName(d) : std::string(BildName(d)));
  };
  if (pdfDatei) {
    hinweis_.setText(QString::fromUtf8("Eine Seite je Diagramm, mit Titelzeile, als Vektorgrafik."));
  } else if (a.Alle) {
    QStringList namen;
    for (const Diagramm d : kAlleDiagramme) namen << name(d);
    hinweis_.setText(QString::fromUtf8("Die sieben Bilder heißen dort %1.").arg(namen.join(QStringLiteral(", "))));
  } else {
    hinweis_.setText(QString::fromUtf8("Das Bild heißt dort %1.").arg(name(gezeigt_)));
  }
}

void TFormSpeichern::Durchsuchen() {
  const Speicherauftrag a = Auftrag();
  QString gewaehlt;
  if (a.Format == Speicherformat::Pdf)
    gewaehlt = QFileDialog::getSaveFileName(this, QStringLiteral("Speichern unter"), ziel_.text(),
                                            QStringLiteral("PDF-Dokumente (*.pdf)"));
  else
    gewaehlt = QFileDialog::getExistingDirectory(this, QString::fromUtf8("Ordner für die Bilder"), Pfad(Ordner()));
  // A cancelled dialog returns an empty string and the old target stays. The flag needs no update:
  // the format that picked the dialog has already set it.
  if (!gewaehlt.isEmpty()) ziel_.setText(gewaehlt);
}

}  // namespace velmora
