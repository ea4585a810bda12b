/*
 * Builds the legend dialog from a constant table of text lines. The constructor walks the table
 * once and makes a label for each line, plus one for each group heading, while a running offset
 * moves down the dialog and the right edge of the widest line is kept. The size of the dialog and
 * the place of the button follow from these two values, so lines can be added to the table without
 * touching the layout code. The order of the table matters, since a continuation line takes its
 * indent from a line before it.
 */
#include "app/qt/formlegende.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "app/qt/fenster.h"

namespace velmora {
namespace {

// One line of the legend: a group heading (only on a group's first line), the text, and whether
// the text continues the line above, indented to stand beneath that line's explanation.
struct Zeile {
  // Null on the lines that do not open a group. A value here both draws the heading and adds the
  // gap above it.
  const char* ueberschrift;
  // UTF-8 bytes, which is why the constructor converts them with fromUtf8; the umlauts and moon
  // symbols depend on it.
  const char* text;
  // True places the line under the explanation of the nearest full line above that contains "= ".
  // A full line without that mark leaves the earlier indent in force, so a continuation should not
  // follow one directly.
  bool fortsetzung;
};

// Shown from top to bottom in this order. The first entry needs a heading, and the first line of a
// group should not be a continuation, or it would take its indent from the group above.
constexpr Zeile kZeilen[] = {
    {"Planet:", "Grüne Kurve = Planetenaufgang am Horizont", false},
    {nullptr, "Gelbe Kurve = Meridiandurchgang (höchster Stand im Süden)", false},
    {nullptr, "Rote Kurve = Planetenuntergang am Horizont", false},
    {nullptr, "Hellgrüne Flächen = Bereiche, in denen der Planet sichtbar ist,", false},
    {nullptr, "und es ausreichend dunkel ist.", true},
    {nullptr, "Mit Beobachtungsbedingungen hellgrün nur über dem wirksamen", false},
    {nullptr, "Horizont (Mindesthöhe, Horizontprofil), auf Wunsch ohne Mond", false},
    {nullptr, "Grün/rot gestrichelt = Auf-/Untergang über diesen Horizont", false},
    {"Jupiter:", "Roter Ring = Zentraldurchgang des großen roten Flecks (GRF/GRS)", false},
    {nullptr, "Grüne senkr. Linie = Monddurchgang vor der Jupiterscheibe (D)", false},
    {nullptr, "\" gepunktet = Schattenwurf eines Mondes auf die Jupiterscheibe (S)", false},
    {nullptr, "Blaue senkr. Linie = Mondbedeckung durch die Jupiterscheibe (B)", false},
    {nullptr, "\" gepunktet = Verdunklung eines Mondes durch den Jupiterschatten (V)", false},
    {nullptr, "\" halb durchgezogen, halb gepunktet = erst bedeckt, dann verdunkelt", false},
    {nullptr, "(BV), oder erst verdunkelt, dann bedeckt (VB)", true},
    {nullptr, "Rote gestrichelte Linie = Ereignis unbekannter Art", false},
    {nullptr, "Querstriche = Beginn und Ende des Ereignisses", false},
    {"Mond:", "Orange Flächen = Mond am Himmel (dunkelste Stelle = Vollmond)", false},
    {nullptr, "Silberne Kurven = Mondaufgang und Monduntergang", false},
    {nullptr, "Monat: ● Neumond, ◐ Erstes Viertel, ○ Vollmond, ◑ Letztes Viertel", false},
    {nullptr, "(über der Datumsachse, zum Zeitpunkt der Phase)", false},
    {nullptr, "Jahr: ● Neumond und ○ Vollmond über dem Diagramm", false},
    {"Alle:", "Farbige Linien = Auf-/Untergang und Meridiandurchgang jedes Planeten", false},
    {nullptr, "(Merkur türkis, Venus magenta, Mars rot, Jupiter braun, Saturn", true},
    {nullptr, "grün, Uranus dunkelblau, Neptun violett), nur in der Nacht", true},
    {nullptr, "Kräftig = dunkler Himmel (nach Ende der nautischen Dämmerung)", false},
    {nullptr, "Blass = Dämmerung; am Tag keine Linie; Pluto wird nicht gezeigt", false},
    {nullptr, "Gestrichelt = Auf-/Untergang über den wirksamen Horizont", false},
    {nullptr, "(mit Beobachtungsbedingungen), in der Farbe des Planeten", true},
    {nullptr, "Werte: eine Kurve je Planet in seiner Farbe, mit Namen", false},
    {"Umfeld:", "Blaue Kurven = Sonnenauf-/untergang, Bürgerliche Dämmerung,", false},
    {nullptr, "Nautische Dämmerung, Astronomische Dämmerung", true},
    {nullptr, "(von außen nach innen)", true},
    {"Werte:", "Grüne Kurve = Helligkeit, Durchmesser, Elongation, beleuchteter", false},
    {nullptr, "Teil oder Entfernung über das Jahr; beim Mond auf eigenen Achsen", true},
    {nullptr, "Ansicht → Achsen anpassen = Wertachsen auf die Spanne des Jahres", false},
    {nullptr, "Silberne Kurve = Durchmesser der Saturnringe", false},
    {nullptr, "Kürzel an der Kurve = Ereignisse des Jahres: UK/OK untere/obere", false},
    {nullptr, "Konjunktion, GöE/GwE größte östl./westl. Elongation,", true},
    {nullptr, "GH größte Helligkeit, K Konjunktion, O Opposition,", true},
    {nullptr, "EN/EF Erdnähe/Erdferne, NM/EV/VM/LV Mondphasen", true},
    {"Zeit:", "Beobachtungszeit = Stunden je Nacht über dem (wirksamen) Horizont", false},
    {nullptr, "bei dunklem Himmel: hellgrün, dunkelgrün davon ohne Mond;", true},
    {nullptr, "bei Alle eine Linie je Planet in seiner Farbe, mit Namen", true},
};

// Left edge of the headings, and also the margin kept to the right of the widest line.
constexpr int kLinks = 8;
constexpr int kEinzug = 56;       // left edge of the lines, right of the headings
// Step from one line to the next, added once for each table entry whatever height its label takes.
constexpr int kZeilenhoehe = 16;
constexpr int kGruppenabstand = 8;
constexpr int kMindestbreite = 421;

}  // namespace

TFormLegende::TFormLegende(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormLegende"));
  setWindowTitle(QStringLiteral("Legende"));
  setFont(Fensterschrift());

  // Taken after setFont, so that the indents are measured in the font the labels inherit from the
  // dialog.
  const QFontMetrics masse(font());
  int oben = 8;
  int rechts = 0;  // the right edge of the widest line
  int erklaerung = kEinzug;  // where the explanation of the last full line begins
  for (const Zeile& z : kZeilen) {
    const QString text = QString::fromUtf8(z.text);
    if (z.ueberschrift) {
      // The offset is still 8 only at the first group, which therefore gets no gap. The first
      // group has eight lines, so the offset reaches 8 + 8 * 16 = 136 and the second heading
      // stands at 144.
      if (oben > 8) oben += kGruppenabstand;
      // The heading does not move the offset, so the first text line of its group stands beside it
      // in the same row.
      auto* kopf = new QLabel(QString::fromUtf8(z.ueberschrift), this);  // owned by the dialog
      kopf->move(kLinks, oben);
      kopf->adjustSize();
    }
    auto* zeile = new QLabel(text, this);  // owned by the dialog
    if (z.fortsetzung) {
      zeile->move(erklaerung, oben);
    } else {
      zeile->move(kEinzug, oben);
      const int gleich = text.indexOf(QStringLiteral("= "));
      // The mark and its blank are part of the measured text. In "Rote Kurve = Planetenuntergang"
      // the mark is found at 11, and the width of the first 13 characters is added to kEinzug.
      // Continuation lines never get here, so several in a row share one indent.
      if (gleich >= 0) erklaerung = kEinzug + masse.horizontalAdvance(text.left(gleich + 2));
    }
    // A label has its final width only after this, so the right edge must be read afterwards.
    zeile->adjustSize();
    rechts = std::max(rechts, zeile->geometry().right());
    oben += kZeilenhoehe;
  }

  // The dialog is as tall as its lines, with the button centred below them, and at least as wide
  // as its longest line, whatever font the desktop gives.
  const int breite = std::max(kMindestbreite, rechts + 1 + kLinks);
  okKnopf_.setText(QStringLiteral("OK"));
  okKnopf_.setDefault(true);
  // At the minimum width the button starts at (421 - 75) / 2 = 173.
  okKnopf_.setGeometry((breite - 75) / 2, oben + 12, 75, 25);
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);
  // Below the last line come a gap of 12, the button's height of 25 and a margin of 13.
  setFixedSize(breite, oben + 12 + 25 + 13);

  BildschirmMitte(*this);
}

}  // namespace velmora
