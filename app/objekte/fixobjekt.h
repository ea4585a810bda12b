// An own object with fixed coordinates (a star, cluster, nebula or galaxy from the catalogue or
// typed in): its rows computed from its place at the year file's site (sky/fixstern.h) with its
// elongation from the Sun; no brightness, diameter, phase or distance, and no events.
#pragma once

#include "app/objekte/eigenes.h"
#include "ephem/rahmen.h"
#include "sky/fixstern.h"

namespace velmora {

class Fixobjekt : public Eigenes {
 public:
  Fixobjekt(std::string name, Sternort ort) : Eigenes(std::move(name)), ort_(ort) {}

  const Sternort& Ort() const { return ort_; }
  velmora::Merkmale Merkmale() const override;
  // Its J2000 coordinates carried to the true equator and equinox of `jdUt` (precession and
  // nutation; aberration, some 20", left out), the same from every site; no distance.
  bool MitEreignissen() const override { return false; }
  std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const override;
  std::vector<Ortsverlauf> OrteIm(const ephem::Himmel& himmel, double vonUt, double bisUt) const override;

 protected:
  void Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const override;

 private:
  // The direction of date (true equator and equinox) at the UT moment `jdUt`, or in the frame
  // `rahmen` of a moment, a unit vector.
  ephem::Vektor RichtungAm(double jdUt) const;
  ephem::Vektor RichtungIn(const ephem::Rahmen& rahmen) const;

  Sternort ort_;
};

}  // namespace velmora
