/*
 * Gives each kind of event its German display name as a string literal, which lasts for the whole
 * program and which callers must not free.
 */
#include "sky/ereignisart.h"

namespace velmora {

// Without a default case, compilers that warn about unhandled enumerators can point out a new kind
// that has no name.
const char* EreignisName(Ereignisart art) {
  switch (art) {
    case Ereignisart::UntereKonjunktion: return "Untere Konjunktion";
    case Ereignisart::ObereKonjunktion: return "Obere Konjunktion";
    case Ereignisart::GroessteOestlicheElongation: return "Größte östliche Elongation";
    case Ereignisart::GroessteWestlicheElongation: return "Größte westliche Elongation";
    case Ereignisart::GroessteHelligkeit: return "Größte Helligkeit";
    case Ereignisart::Konjunktion: return "Konjunktion";
    case Ereignisart::Opposition: return "Opposition";
    case Ereignisart::Erdnaehe: return "Erdnähe";
    case Ereignisart::Erdferne: return "Erdferne";
    case Ereignisart::Neumond: return "Neumond";
    case Ereignisart::ErstesViertel: return "Erstes Viertel";
    case Ereignisart::Vollmond: return "Vollmond";
    case Ereignisart::LetztesViertel: return "Letztes Viertel";
    case Ereignisart::Perihel: return "Perihel";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "";
}

}  // namespace velmora
