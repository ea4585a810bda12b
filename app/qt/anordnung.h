// Anordnung: a window's fixed layout as one table, each control's place at the design size of the
// client area with what of it follows the area when it grows or shrinks, and the one function that
// applies it.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>
#include <span>

namespace velmora {

// What of a place follows the client area: its left edge moves with the right edge, its top edge
// with the bottom edge, its width and its height grow with the area's.
struct Folgen {
  bool rechts = false;
  bool unten = false;
  bool breite = false;
  bool hoehe = false;
};

struct Platz {
  QWidget* element;
  // At the design size; without a size (0 × 0) the control is only moved and keeps its own (a
  // label's, from its text).
  QRect entwurf;
  Folgen folgen = {};
  // Placed by its parent's layout (the tool bar's row): only its size is set, as a fixed size.
  bool inZeile = false;
};

// Places each control of `plaetze` for a client area `zuwachs` larger than the design size
// (smaller where negative).
void Anordnen(std::span<const Platz> plaetze, QSize zuwachs);

}  // namespace velmora
