#include "app/objekte/fixobjekt.h"

namespace velmora {

void Fixobjekt::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const {
  if (const auto standort = OrtDerDatei(jahr, fehler))
    BerechneFixstern(jahr.Zeitraum.JahrAnfang, Tage(jahr), ort_, *standort, planet);
}

std::optional<Himmelsort> Fixobjekt::OrtAm(double, const Standort&) const {
  return Himmelsort{ort_.Rektaszension, ort_.Deklination, 0};
}

}  // namespace velmora
