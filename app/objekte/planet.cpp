/*
 * Reads a planet's rows from the year file and derives its events from them, while its places come
 * from the ephemeris. The row of the object table given to the constructor steers all of this: it
 * selects the section to read, the inner or outer events and the body. The kind keeps only a
 * reference to that row, so the row must outlive it.
 */
#include "app/objekte/planet.h"

#include <memory>

#include "app/objekte/randzeilen.h"
#include "import/leser.h"

namespace velmora {

void Planet::ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const {
  ObjekttabellenLeeren(t);
  LiesPlanet(jahr.Datei, angabe_, t, fehler);
}

void Planet::RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                             Fehlerliste& fehler) const {
  const auto planet = std::make_unique<PlanetTabelle>();
  LiesPlanetzeilen(nachbar, angabe_, *planet, fehler);
  // Rows are read into a table of their own and copied only when `fehler` is empty, so a faulty
  // neighbouring file leaves `aus` untouched.
  if (fehler.empty()) RandKopieren(*planet, vorjahr, aus.Planet);
}

std::vector<Ereignis> Planet::Ereignisse(const Jahrestabellen& t,
                                         std::optional<Diagramm> diagramm) const {
  std::vector<Ereignis> aus;
  // The neighbouring years' rows go in with the year's own, for events at the turn of the year.
  Planetenereignisse({t.Planet, t.Vorjahr.Planet, t.Folgejahr.Planet}, angabe_.Merkmale.Innen,
                     Konjunktionswert::Nominell, diagramm, aus);
  NachDatum(aus);
  return aus;
}

std::vector<ephem::Koerper> Planet::Ephemeridenkoerper() const { return {ephem::KoerperVon(angabe_.Objekt)}; }

std::optional<Himmelsort> Planet::OrtAm(double jdUt, const Standort& ort) const {
  return HimmelsortVon(ephem::KoerperVon(angabe_.Objekt), jdUt, ort);
}

std::vector<Ortsverlauf> Planet::OrteIm(const ephem::Himmel& himmel, double, double) const {
  return {OrteVon(himmel, ephem::KoerperVon(angabe_.Objekt))};
}

}  // namespace velmora
