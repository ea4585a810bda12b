/*
 * Fills the table from the year's first day alone, so it needs no site and adds no fault.
 */
#include "app/objekte/platzhalter.h"

#include "sky/eigenes_objekt.h"

namespace velmora {

void Platzhalter::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste&) const {
  BerechneObjekt(jahr.Zeitraum.JahrAnfang, planet);
}

std::optional<Himmelsort> Platzhalter::OrtAm(double, const Standort&) const { return std::nullopt; }

}  // namespace velmora
