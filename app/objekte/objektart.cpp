/*
 * Holds the defaults a kind falls back on (no curves, events, neighbouring rows or places) and the
 * helpers the kinds share. The HimmelsortVon overloads build on each other: a body becomes an
 * apparent geocentric vector, the site's offset turns that into a topocentric one, and the last
 * step reads angles and length from it.
 */
#include "app/objekte/objektart.h"

#include <cmath>

#include "ephem/ansicht.h"
#include "ephem/horizont.h"
#include "ephem/zeit.h"

namespace velmora {

std::vector<Kurve> Objektart::Kurven(const Jahrestabellen&) const { return {}; }

void Objektart::RandzeilenLesen(const Jahresdatei&, bool, Randzeilen&, Fehlerliste&) const {}

std::vector<Ereignis> Objektart::Ereignisse(const Jahrestabellen&, std::optional<Diagramm>) const {
  return {};
}

std::string Objektart::EreignisZeile(const Ereignis& e, Zeitskala skala) const {
  return velmora::EreignisZeile(e, skala);
}

std::vector<Zeichenschritt> Objektart::SichtbarSchritte(const Lage& lage) const {
  return velmora::SichtbarSchritte(lage);
}

std::vector<Zeichenschritt> Objektart::WertSchritte(Markenquelle marken) const {
  return velmora::WertSchritte(std::move(marken));
}

std::vector<Ortsverlauf> Objektart::OrteIm(const ephem::Himmel&, double, double) const { return {}; }

Ortsverlauf OrteVon(const ephem::Himmel& himmel, ephem::Koerper koerper) {
  // `himmel` is captured by reference, so it must live as long as the returned function.
  return [&himmel, koerper](double jdUt) { return himmel.Ort(koerper, jdUt); };
}

Lage LageVon(const Objektart& art, const Jahrestabellen& t, const Zeitraum& zeitraum,
             Zeitskala zeitskala, int jahr) {
  return {t, zeitraum, zeitskala, art.Merkmale(), art.Kurven(t), art.Angabe().Name, jahr};
}

void ObjekttabellenLeeren(Jahrestabellen& t, std::size_t kurven) {
  t.Planet.Leeren();
  t.Grf.Leeren();
  t.JMonde.Leeren();
  t.Planeten.resize(kurven);
  // resize keeps the rows of the tables that remain, so each one is emptied as well.
  for (PlanetTabelle& p : t.Planeten) p.Leeren();
}

Himmelsort HimmelsortVon(const ephem::Vektor& ort) {
  const double abstand = ort.Betrag();
  // atan2 gives −180° to 180°, here turned into hours; a negative result is moved up by 24. For x
  // = 0, y = −1 it is −90°, or −6 h, which becomes 18 h.
  const double ra = std::atan2(ort.y, ort.x) / ephem::kGrad / 15;
  // The division needs a vector of non-zero length.
  return {ra < 0 ? ra + 24 : ra, std::asin(ort.z / abstand) / ephem::kGrad, abstand};
}

Himmelsort HimmelsortVon(const ephem::Vektor& geozentrisch, double jdUt, const Standort& standort) {
  return HimmelsortVon(ephem::Beobachter(standort).Topozentrisch(geozentrisch, jdUt));
}

Himmelsort HimmelsortVon(ephem::Koerper koerper, double jdUt, const Standort& standort) {
  const double tt = ephem::TtVon(jdUt);
  // A single moment needs only a short span of orbits, a day to either side of it.
  const ephem::Bahnen bahnen(tt - 1, tt + 1);
  return HimmelsortVon(ephem::Sehen(bahnen, koerper, tt, ephem::RahmenZu(tt)).Scheinbar, jdUt, standort);
}

}  // namespace velmora
