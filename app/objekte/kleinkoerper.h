// A comet or minor planet as the own object: its rows computed from its orbital elements at the
// year file's site (app/kleinkoerper.h), no diameter; its events those of an outer planet, with
// the elongation it really has at a conjunction or opposition in ecliptic longitude, its greatest
// brightness and its perihelion passages.
#pragma once

#include "app/objekte/eigenes.h"
#include "sky/bahnelemente.h"

namespace velmora {

class Kleinkoerper : public Eigenes {
 public:
  explicit Kleinkoerper(Bahnelemente bahn) : Eigenes(bahn.Name), bahn_(std::move(bahn)) {}

  const Bahnelemente& Bahn() const { return bahn_; }
  velmora::Merkmale Merkmale() const override;
  std::vector<Ereignis> Ereignisse(const Jahrestabellen& t,
                                   std::optional<Diagramm> diagramm = std::nullopt) const override;
  std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const override;
  std::vector<Ortsverlauf> OrteIm(const ephem::Himmel& himmel, double vonUt, double bisUt) const override;

 protected:
  void Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const override;

 private:
  Bahnelemente bahn_;
};

}  // namespace velmora
