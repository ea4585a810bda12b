// The Moon as the object shown: its rows are the Moon table, which every year reads anyway; its
// values are drawn on scales of their own, its events are its phases and its nearest and
// farthest distance.
#pragma once

#include "app/objekte/objektart.h"

namespace velmora {

class Mond : public Objektart {
 public:
  const Objektangabe& Angabe() const override;
  void ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const override;
  void RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                       Fehlerliste& fehler) const override;
  std::vector<Ereignis> Ereignisse(const Jahrestabellen& t,
                                   std::optional<Diagramm> diagramm = std::nullopt) const override;
  std::vector<ephem::Koerper> Ephemeridenkoerper() const override { return {ephem::Koerper::Mond}; }
  std::string EreignisZeile(const Ereignis& e, Zeitskala skala) const override;
  std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const override;
  std::vector<Ortsverlauf> OrteIm(const ephem::Himmel& himmel, double vonUt, double bisUt) const override;
};

}  // namespace velmora
