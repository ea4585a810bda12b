// Bildschirmregel: the main window's size on the screen. Its client area, laid out for a design
// size, grows with the window and shrinks down to a smallest size; the window opens at the size
// it was closed at (or the design size) as far as the screen holds it, and a screen smaller than
// its minimum takes it whole, the chart then shrinking further.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QWidget>

#include "app/qt/einstellungen.h"

namespace velmora {

// Before the window is shown: `innen` becomes its central widget, free to grow from `entwurf` and
// to shrink to `kleinste`; the window takes the size `gemerkt` (else the design size) as far as
// the screen holds it, in the middle of the screen, maximised when it was.
void GroesseEinrichten(QMainWindow& fenster, QWidget& innen, QSize entwurf, QSize kleinste,
                       const Fenstergroesse& gemerkt);

// Once the window is on the screen, where its frame is known: a screen (in logical pixels, its
// panels left out) smaller than the window's minimum lowers the minimum to the screen, and a
// window larger than the screen is fitted to it, in its middle. True when the screen was smaller
// than the minimum; the user may have a second screen or move the window, so the program goes on.
bool AnBildschirmAnpassen(QMainWindow& fenster, QWidget& innen);

// What is kept of the window for the next start: its size when not maximised, and whether it is
// (a small screen's size below the minimum grows back to it there).
Fenstergroesse GroesseZumMerken(const QMainWindow& fenster);

}  // namespace velmora
