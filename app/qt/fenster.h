// What the program's windows share: their font, placement in the middle of the screen, a short
// notice at a control, and the program picture (the window icon, the Info box's icon and the
// picture of the wait notice).
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

namespace velmora {

// The font of every window: a plain sans-serif at 8 points, narrow enough for the fixed layout.
QFont Fensterschrift();

// Moves the top-level window `fenster` so that it stands in the middle of its screen.
void BildschirmMitte(QWidget& fenster);

// Shows `text` in a small note just below `bei`, as a tool tip shows (it goes with the next key
// or mouse move, or after some seconds): what a control did, or why it did nothing.
void Hinweisen(QWidget& bei, const QString& text);

// "3 Zeilen in die Zwischenablage kopiert.": the note of a copy button.
QString KopiertText(int zeilen);

// The ringed planet of velmora.svg, `kante` × `kante` pixels on a transparent ground.
QPixmap Programmbild(int kante);
QIcon Programmsymbol();

}  // namespace velmora
