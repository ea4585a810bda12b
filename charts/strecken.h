// When a body is up inside a night's window: the rule shared by the planet's visible stretches
// and the Moon's shade, one chart column at a time.
#pragma once

namespace velmora {

// Calls strecke(von, bis) for each stretch of one night in which the body is up inside the
// window, from the heights of its rise a and set b and the window from f (evening) to g
// (morning), all in pixels above the plot's bottom line. The body is up from its rise upward to
// its set; a height on the window's edge counts as outside. Rise and set at the same height
// inside the window count as a rise. A missing rise or set (12:00) lies above the plot, so
// outside every window. The heights are ints or Hoehe (compared by their pixels).
template <class H, class F>
void Strecken(H a, H b, H f, H g, F strecke) {
  const bool aufgangInnen = f < a && a < g;
  const bool untergangInnen = f < b && b < g;
  if (aufgangInnen && untergangInnen && a < b) {
    strecke(a, b);
  } else if (aufgangInnen && untergangInnen && a > b) {  // sets and rises again that night
    strecke(f, b);
    strecke(a, g);
  } else if (aufgangInnen) {
    strecke(a, g);
  } else if (untergangInnen) {
    strecke(f, b);
  } else if (a < b) {  // up through the whole window
    strecke(f, g);
  }
}

}  // namespace velmora
