/*
 * Fills the planet table and, for Jupiter, the tables of "-GRF-" and "-JMONDE-" from one pass over
 * the year file. LiesPlanet hands the same reader to AbschnittLesen for each section, so the
 * searches only run forwards and the sections must follow in that order. The row functions take
 * the fields strictly from left to right. A section that returns false ends the reading, and the
 * tables after it stay empty.
 */
#include "import/leser.h"

namespace velmora {

namespace {
// Indexed by objekt; the range check in LiesPlanet keeps the empty slot 0 out of reach.
constexpr const char* kMarker[] = {nullptr,    "-MERKUR-", "-VENUS-",  "-MARS-", "-JUPITER-",
                                   "-SATURN-", "-URANUS-", "-NEPTUN-", "-PLUTO-"};

// Searches `marker` onwards from the current line, skips the column titles and runs the row loop.
template <class Tab, class Fuellen>
bool AbschnittLesen(ZeilenLeser& leser, const Abschnitt& a, Tab& tabelle, Fuellen fuellen,
                    Meldungen& meldungen) {
  leser.Suchen(a.Marker);
  leser.Lies();
  return ZeilenSchleife(leser, leser.Lies(), tabelle, a, fuellen, meldungen);
}

PlanetTag PlanetZeile(Feldleser& f) {
  PlanetTag t;
  t.Datum = f.Datum();
  for (double& zeit : t.Zeiten) zeit = f.Zeit(12.0);
  t.Helligkeit = f.Zahl();
  t.Groesse = f.Zahl();
  t.ElongGrad = f.Zahl();
  t.Beleuchtet = f.Zahl();
  t.Abstand = f.Zahl();
  return t;
}

GrfEintrag GrfZeile(Feldleser& f) {
  GrfEintrag g;
  g.Datum = f.Datum();
  g.Durchgang1 = f.Zeit(12.0);
  g.Anzahl = 1;
  // Only a non-empty next field is read as a second time; otherwise Durchgang2 is not set here.
  if (!f.NaechstesOhneRand().empty()) {
    g.Durchgang2 = f.Zeit(12.0);
    g.Anzahl = 2;
  }
  return g;
}

JMondEreignis JMondZeile(Feldleser& f) {
  JMondEreignis e;
  e.Datum = f.Datum();
  e.Beginn = f.Zeit(12.0);
  e.Mond = static_cast<std::uint8_t>(f.Ganzzahl(0, 255, "ungültige Mondnummer (0 bis 255)"));
  e.Art = std::string(f.Text().substr(0, 2));
  f.Ueberspringen();
  e.Ende = f.Zeit(12.0);
  return e;
}
}  // namespace

void LiesPlanet(const Jahresdatei& datei, int objekt, Jahrestabellen& t, Meldungen& meldungen) {
  // Emptied before any return, so no rows of a planet read earlier remain.
  t.Planet.Leeren();
  t.Grf.Leeren();
  t.JMonde.Leeren();
  if (objekt < 1 || objekt > 8) return;
  if (!datei.Gueltig()) return;
  ZeilenLeser leser = datei.Leser();
  const auto& pfad = datei.Pfad();
  if (!AbschnittLesen(leser, {pfad, kMarker[objekt], PlanetTabelle::kKapazitaet}, t.Planet,
                      PlanetZeile, meldungen))
    return;
  if (objekt != kJupiter) return;
  if (!AbschnittLesen(leser, {pfad, "-GRF-", GrfTabelle::kKapazitaet}, t.Grf, GrfZeile,
                      meldungen))
    return;
  AbschnittLesen(leser, {pfad, "-JMONDE-", JMondTabelle::kKapazitaet}, t.JMonde, JMondZeile,
                 meldungen);
}

void LiesPlanet(const std::filesystem::path& datei, int objekt, Jahrestabellen& t,
                Meldungen& meldungen) {
  LiesPlanet(Jahresdatei(datei), objekt, t, meldungen);
}

}  // namespace velmora
