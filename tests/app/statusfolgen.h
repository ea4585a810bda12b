// The status texts of the model's sequences, in the order the status line shows them: the one
// place from which the tests of the model and of the window take the sequences they expect.
#pragma once

#include <string>
#include <vector>

namespace velmora::test {

using Texte = std::vector<std::string>;

inline Texte Und(Texte a, const Texte& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What each user action writes before its sequence.
inline const std::string kJahrGewaehlt = "Anderes Jahr wurde ausgewählt.";
inline const std::string kObjektGewaehlt = "Neues Objekt wurde ausgewählt.";
inline const std::string kMonatGewaehlt = "Anderer Monatsbereich wurde ausgewählt.";
inline const std::string kZeitskalaGewaehlt = "Andere Zeitskala wurde ausgewählt.";

// The reading steps: sun and Moon on a year change, then the planet or the own object.
inline const Texte kSonneUndMond = {"Dämmerung wird aus Datenfile gelesen.",
                                    "Mondparameter werden aus Datenfile gelesen."};
inline const std::string kPlanetLesen = "Planetenparameter werden aus Datenfile gelesen.";
inline const std::string kObjektBerechnen = "Objektparameter werden berechnet.";

inline const std::string kLoeschen = "Alte Diagramme werden gelöscht";
inline const std::string kBereit = "Bereit.";

// The drawing steps of the visibility chart in the year view; the month view adds Jupiter's
// layer (Jupiter only) and the Moon-phase step.
inline const Texte kSichtbarJahr = {
    "Planeten-Sichtbarkeitszeiten werden gezeichnet.", "Mond wird gezeichnet.",
    "Mond-Auf-/Untergänge werden gezeichnet.",         "Dämmerungskurven werden gezeichnet.",
    "Planeten-Auf-/Untergänge werden gezeichnet.",     "Achsraster \"Sichtbarkeit\" wird erstellt."};
inline const Texte kJupiterMonat = {"Jupiter-Monde werden gezeichnet.", "Jupiter-GRF wird gezeichnet."};
inline const std::string kMondphasen = "Mondphasen werden gezeichnet.";
// The five value charts, each curve and then its grid.
inline const Texte kWerte = {
    "Planeten-Leuchtkraft wird gezeichnet.",  "Achsraster \"Helligkeit\" wird erstellt.",
    "Planeten-Durchmesser wird gezeichnet.",  "Achsraster \"Durchmesser\" wird erstellt.",
    "Planeten-Elongation wird gezeichnet.",   "Achsraster \"Elongation\" wird erstellt.",
    "Planeten-Leuchtteil wird gezeichnet.",   "Achsraster \"Beleuchteter Teil\" wird erstellt.",
    "Planeten-Entfernung wird gezeichnet.",   "Achsraster \"Entfernung\" wird erstellt."};

// The start-up: sun, Moon and the object (`objekt`: kPlanetLesen or kObjektBerechnen), then
// all seven charts, without clearing them first.
inline Texte Startfolge(const std::string& objekt = kPlanetLesen) {
  return Und(Und(Und({"Programm wird initialisiert."}, Und(kSonneUndMond, {objekt})), kSichtbarJahr),
             Und(kWerte, {kBereit}));
}

// The reload after `anlass`: clears the charts, runs the reading steps `lesen`, draws all seven.
inline Texte Neuberechnung(const std::string& anlass, const Texte& lesen) {
  return Und(Und(Und({anlass, kLoeschen}, lesen), kSichtbarJahr), Und(kWerte, {kBereit}));
}

// The redraw after `anlass`: clears and draws the visibility chart alone, by the steps `sichtbar`.
inline Texte Neuzeichnung(const std::string& anlass, const Texte& sichtbar = kSichtbarJahr) {
  return Und(Und({anlass, kLoeschen}, sichtbar), {kBereit});
}

}  // namespace velmora::test
