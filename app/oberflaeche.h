// Oberflaeche: what the model needs of whoever shows it (the main window, the headless renderer,
// tests): the status line, "Fehler" message boxes and an immediate repaint.
#pragma once

#include <string_view>

namespace velmora {

struct Oberflaeche {
  virtual ~Oberflaeche() = default;
  // Text of the first status panel.
  virtual void Status(std::string_view text) = 0;
  // A modal message box with caption "Fehler" and OK; the error icon only when fehlerSymbol.
  virtual void Meldung(std::string_view text, bool fehlerSymbol) = 0;
  // Repaint the window at once, without running the event loop.
  virtual void JetztNeuzeichnen() = 0;
  // Hide the wait notice of the start-up; called once, before the final "Bereit.".
  virtual void WartenAusblenden() = 0;
};

}  // namespace velmora
