/*
 * Lists the events of the model's year and object as plain text, one line each with TABs between
 * the columns. Fuellen() replaces title, heading and list and then sets the tab stops to suit the
 * new lines; copying takes the text as it stands in the list.
 */
#include "app/qt/formereignisse.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "app/ereignisliste.h"
#include "app/ereignisse.h"
#include "app/qt/fenster.h"
#include "sky/objekte.h"

namespace velmora {
namespace {

// Puts a tab stop after the widest text of each TAB column of `zeilen`, so that the columns line
// up in the list while the copied text keeps its TABs.
void SpaltenAusrichten(QPlainTextEdit& liste, const QStringList& zeilen) {
  // Measured in the list's own font, as the stops are in pixels; a later change of font would need
  // the lines measured again.
  const QFontMetricsF masse(liste.font());
  QList<qreal> breiten;
  for (const QString& zeile : zeilen) {
    const QStringList spalten = zeile.split(QLatin1Char('\t'));
    // The last column is left out, as no TAB follows it: "a TAB b TAB c" yields two widths. A line
    // with more columns than those before it extends the list of widths.
    for (qsizetype i = 0; i + 1 < spalten.size(); ++i) {
      if (i == breiten.size()) breiten << 0;
      breiten[i] = std::max(breiten[i], masse.horizontalAdvance(spalten[i]));
    }
  }
  QList<QTextOption::Tab> stopps;
  qreal x = 0;
  for (const qreal breite : breiten) {
    // Stops count from the left edge, so the widths add up: columns 40 and 60 wide with a gap of
    // 12 give stops at 52 and 124.
    x += breite + masse.horizontalAdvance(QStringLiteral("    "));
    stopps << QTextOption::Tab(x, QTextOption::LeftTab);
  }
  // Changes a copy of the current option, so that its other settings, such as the wrapping, are
  // kept.
  QTextOption option = liste.document()->defaultTextOption();
  option.setTabs(stopps);
  liste.document()->setDefaultTextOption(option);
}

}  // namespace

TFormEreignisse::TFormEreignisse(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormEreignisse"));
  setFont(Fensterschrift());
  resize(520, 420);

  liste_.setObjectName(QStringLiteral("EreignisListe"));
  liste_.setReadOnly(true);
  // Must come after setReadOnly(), which sets these flags itself and would drop the selection by
  // keyboard.
  liste_.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // A wrapped line would break the columns; long lines scroll sideways instead.
  liste_.setLineWrapMode(QPlainTextEdit::NoWrap);

  kopierenKnopf_.setText(QStringLiteral("Kopieren"));
  kopierenKnopf_.setToolTip(QString::fromUtf8("Die ganze Liste in die Zwischenablage kopieren"));
  okKnopf_.setText(QStringLiteral("OK"));
  okKnopf_.setDefault(true);
  connect(&kopierenKnopf_, &QPushButton::clicked, this, &TFormEreignisse::AllesKopieren);
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);

  spalte_.addWidget(&ueberschrift_);
  spalte_.addWidget(&liste_);
  knoepfe_.addStretch();
  knoepfe_.addWidget(&kopierenKnopf_);
  knoepfe_.addWidget(&okKnopf_);
  spalte_.addLayout(&knoepfe_);

  BildschirmMitte(*this);
}

void TFormEreignisse::Fuellen(const Planetenmodell& modell, const QString& objektname) {
  setWindowTitle(QStringLiteral("Ereignisse %1").arg(modell.Jahr()));
  ueberschrift_.setText(
      QString::fromUtf8("%1 %2 (Zeiten in %3)")
          .arg(objektname)
          .arg(modell.Jahr())
          .arg(QString::fromUtf8(ZeitskalaText(modell.Zeitskala()))));
  QStringList zeilen;
  const Objektart& art = modell.Art();
  for (const Ereignis& e : Ereignisliste(art, modell.Tabellen(), modell.Zeitraum(), modell.Jahresereignisse().get()))
    zeilen << QString::fromStdString(art.EreignisZeile(e, modell.Zeitskala()));
  // An empty result gets a line saying why, so the list holds at least one line. That line has no
  // TAB, which also clears the stops of an earlier filling.
  if (zeilen.isEmpty())
    zeilen << (!art.MitEreignissen()
                   ? QString::fromUtf8("Für ein eigenes Objekt werden keine Ereignisse bestimmt.")
                   : QString::fromUtf8("Keine Ereignisse in den Tabellen dieses Jahres gefunden."));
  liste_.setPlainText(zeilen.join(QLatin1Char('\n')));
  SpaltenAusrichten(liste_, zeilen);
}

void TFormEreignisse::AllesKopieren() {
  const QString text = liste_.toPlainText();
  QApplication::clipboard()->setText(text);
  // Line breaks separate the lines and none ends the text: 3 lines hold 2 breaks, hence the + 1.
  Hinweisen(kopierenKnopf_, KopiertText(text.count(QLatin1Char('\n')) + 1));
}

}  // namespace velmora
