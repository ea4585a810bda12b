// The own object without coordinates: a name the user typed in whose entry gave no place. Its
// chart data are those of sky/eigenes_objekt.h, the same every year; it has no events and no
// place in the sky.
#pragma once

#include "app/objekte/eigenes.h"

namespace velmora {

class Platzhalter : public Eigenes {
 public:
  using Eigenes::Eigenes;
  bool MitEreignissen() const override { return false; }
  std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const override;

 protected:
  void Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const override;
};

}  // namespace velmora
