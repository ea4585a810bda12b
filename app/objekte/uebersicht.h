// The overview "Alle Planeten": the planets of the object table marked InUebersicht, each a curve
// of its own in its colour (their rows read from their sections, straight into their tables),
// with each planet's events named after it.
#pragma once

#include <vector>

#include "app/objekte/objektart.h"

namespace velmora {

class Uebersicht : public Objektart {
 public:
  const Objektangabe& Angabe() const override;
  std::vector<Kurve> Kurven(const Jahrestabellen& t) const override;
  void ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const override;
  void RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                       Fehlerliste& fehler) const override;
  std::vector<Ereignis> Ereignisse(const Jahrestabellen& t,
                                   std::optional<Diagramm> diagramm = std::nullopt) const override;
  std::vector<ephem::Koerper> Ephemeridenkoerper() const override;
  std::string EreignisZeile(const Ereignis& e, Zeitskala skala) const override;
  std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage) const override;
  std::vector<Zeichenschritt> WertSchritte(Markenquelle marken) const override;
  // No one place: nullopt.
  std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const override;
  // Its planets' places, in the order of its curves.
  std::vector<Ortsverlauf> OrteIm(const ephem::Himmel& himmel, double vonUt, double bisUt) const override;
};

// The overview's planets in the order of the object table.
std::vector<const Objektangabe*> UebersichtPlaneten();

}  // namespace velmora
