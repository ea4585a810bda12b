/*
 * Builds the instructions dialog once, in its constructor: a word-wrapped rich text above a
 * centred "OK". The text and the button are members without a parent until the layouts take them
 * in, and placing the window comes last because it needs the final size.
 */
#include "app/qt/formanltg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/qt/fenster.h"

namespace velmora {

TFormAnltg::TFormAnltg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormAnltg"));
  setWindowTitle(QStringLiteral("Anleitung"));
  setFont(Fensterschrift());
  resize(696, 322);

  // The 1.65 minutes for a degree follow from the planet's rotation in System II, about 9 h 56
  // min: 596 min / 360 = 1.65 min.
  text_.setText(QString::fromUtf8(
      "<p><b>Beobachtungsort.</b> Unter Datei → „Beobachtungsort…“ oder mit dem Knopf neben dem "
      "Feld „Ort“ den eigenen Ort aus der Liste wählen oder Name, Breite, Länge und Höhe "
      "eintragen. Velmora berechnet dann die Daten jedes gewählten Jahres selbst.</p>"
      "<p><b>Großer Roter Fleck.</b> Seine Länge (System II) an einem Datum und seine Drift je "
      "Monat bestimmen die Zeiten seiner Durchgänge im Jupiter-Diagramm. Aktuelle Werte "
      "veröffentlichen JUPOS, ALPO und BAA; jedes Grad Länge verschiebt die Durchgänge um "
      "1,65 Minuten.</p>"
      "<p><b>Dateien.</b> Eine Jahresdatei _JJJJ.txt im Arbeitsordner hat Vorrang und wird nie "
      "verändert. Sonst liest und schreibt Velmora die Jahresdateien im Datenordner "
      "(~/.local/share/velmora); die Einstellungen stehen in ~/.config/velmora/velmora.conf.</p>"
      "<p><b>Für Skripte.</b> velmora-ephem schreibt eine Jahresdatei für einen beliebigen Ort, "
      "velmora-render zeichnet die Diagramme einer Jahresdatei als PNG-, SVG- oder PDF-Dateien "
      "und schreibt die Ereignisse des Jahres als Liste oder Kalender; beide zeigen ihren "
      "Aufruf mit --help.</p>"));
  text_.setTextFormat(Qt::RichText);
  text_.setWordWrap(true);
  okKnopf_.setText(QStringLiteral("OK"));
  // Default button for Enter; Esc rejects the dialog, which closes it as well.
  okKnopf_.setDefault(true);
  connect(&okKnopf_, &QPushButton::clicked, this, &QDialog::accept);

  // The layouts belong to the dialog through Qt's parent-child ownership; the widgets they
  // arrange are members.
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(&text_);
  spalte->addStretch();
  // Made without a parent; addLayout() below hands it to the column, which then owns it. The
  // stretches on both sides keep the button in the middle at any width.
  auto* zeile = new QHBoxLayout;
  zeile->addStretch();
  zeile->addWidget(&okKnopf_);
  zeile->addStretch();
  spalte->addLayout(zeile);

  // Must follow resize(), since the position is worked out from the window's current size.
  BildschirmMitte(*this);
}

}  // namespace velmora
