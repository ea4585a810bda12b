#include "app/objekte/planet.h"

#include <memory>

#include "app/objekte/randzeilen.h"
#include "ephem/ansicht.h"
#include "ephem/zeit.h"
#include "import/leser.h"

namespace velmora {

namespace {
// The body of ephem/ for a planet's row (the bodies follow the object table's order).
ephem::Koerper KoerperVon(const Objektangabe& planet) {
  for (const ephem::Koerper k : ephem::kPlaneten)
    if (ephem::ObjektVon(k) == planet.Objekt) return k;
  return ephem::kPlaneten.front();  // no planet's row: not made by AuswahlVon
}
}  // namespace

void Planet::ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const {
  ObjekttabellenLeeren(t);
  LiesPlanet(jahr.Datei, angabe_, t, fehler);
}

void Planet::RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                             Fehlerliste& fehler) const {
  const auto planet = std::make_unique<PlanetTabelle>();
  LiesPlanetzeilen(nachbar, angabe_, *planet, fehler);
  if (fehler.empty()) RandKopieren(*planet, vorjahr, aus.Planet);
}

std::vector<Ereignis> Planet::Ereignisse(const Jahrestabellen& t,
                                         std::optional<Diagramm> diagramm) const {
  std::vector<Ereignis> aus;
  Planetenereignisse({t.Planet, t.Vorjahr.Planet, t.Folgejahr.Planet}, angabe_.Merkmale.Innen,
                     Konjunktionswert::Nominell, diagramm, aus);
  NachDatum(aus);
  return aus;
}

std::vector<ephem::Koerper> Planet::Ephemeridenkoerper() const { return {KoerperVon(angabe_)}; }

std::optional<Himmelsort> Planet::OrtAm(double jdUt, const Standort& ort) const {
  const double tt = ephem::TtVon(jdUt);
  const ephem::Bahnen bahnen(tt - 1, tt + 1);
  const ephem::Ansicht a = ephem::Sehen(bahnen, KoerperVon(angabe_), tt, ephem::RahmenZu(tt));
  return HimmelsortVon(a.Scheinbar, jdUt, ort);
}

}  // namespace velmora
