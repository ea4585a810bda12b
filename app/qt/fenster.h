// What the program's windows share: their font, placement in the middle of the screen, and the
// program picture (the window icon, the Info box's icon and the picture of the wait notice).
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

class QWidget;

namespace velmora {

// The font of every window: a plain sans-serif at 8 points, narrow enough for the fixed layout.
QFont Fensterschrift();

// Moves the top-level window `fenster` so that it stands in the middle of its screen.
void BildschirmMitte(QWidget& fenster);

// The ringed planet of velmora.svg, `kante` × `kante` pixels on a transparent ground.
QPixmap Programmbild(int kante);
QIcon Programmsymbol();

}  // namespace velmora
