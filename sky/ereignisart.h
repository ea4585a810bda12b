// The kinds of an object's own events of the year (its conjunctions, oppositions, greatest
// elongations and brilliancy, nearest and farthest distance, the Moon's phases, a small body's
// perihelion) and their German names, shared by the ephemeris that finds them and the lists,
// marks and dialogs that show them.
#pragma once

namespace velmora {

enum class Ereignisart {
  UntereKonjunktion, ObereKonjunktion, GroessteOestlicheElongation, GroessteWestlicheElongation,
  GroessteHelligkeit, Konjunktion, Opposition, Erdnaehe, Erdferne,
  Neumond, ErstesViertel, Vollmond, LetztesViertel, Perihel
};

// "Untere Konjunktion", "Vollmond" …
const char* EreignisName(Ereignisart art);

}  // namespace velmora
