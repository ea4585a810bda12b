#include "app/objekte/fixobjekt.h"

#include "ephem/rahmen.h"
#include "ephem/zeit.h"

namespace velmora {

void Fixobjekt::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const {
  if (const auto standort = OrtDerDatei(jahr, fehler))
    BerechneFixstern(jahr.Zeitraum.JahrAnfang, Tage(jahr), ort_, *standort, planet);
}

std::optional<Himmelsort> Fixobjekt::OrtAm(double jdUt, const Standort&) const {
  const ephem::Vektor j2000 =
      ephem::Richtung(ort_.Rektaszension * 15 * ephem::kGrad, ort_.Deklination * ephem::kGrad);
  const ephem::Vektor heute =
      ephem::RahmenZu(ephem::TtVon(jdUt)).ZuWahremAequator * (ephem::AequatorZuEkliptik2000() * j2000);
  Himmelsort h = HimmelsortVon(heute);
  h.Abstand = 0;
  return h;
}

}  // namespace velmora
