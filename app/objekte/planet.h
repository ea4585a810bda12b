// A planet as the object shown: its rows are its section of the year file (Jupiter's with its
// moons' events and the Red Spot's transits), its events its conjunctions and oppositions (an
// inner planet's greatest elongations and brilliancy) and its nearest distance.
#pragma once

#include "app/objekte/objektart.h"

namespace velmora {

class Planet : public Objektart {
 public:
  // `planet` is a row of the object table with a section of its own.
  explicit Planet(const Objektangabe& planet) : angabe_(planet) {}

  const Objektangabe& Angabe() const override { return angabe_; }
  void ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const override;
  void RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                       Fehlerliste& fehler) const override;
  std::vector<Ereignis> Ereignisse(const Jahrestabellen& t,
                                   std::optional<Diagramm> diagramm = std::nullopt) const override;
  std::vector<ephem::Koerper> Ephemeridenkoerper() const override;
  std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const override;
  std::vector<Ortsverlauf> OrteIm(const ephem::Himmel& himmel, double vonUt, double bisUt) const override;

 private:
  const Objektangabe& angabe_;
};

}  // namespace velmora
