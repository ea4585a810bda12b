#include "app/objekte/fixobjekt.h"

#include <memory>

#include "ephem/rahmen.h"
#include "ephem/stuetztabelle.h"
#include "ephem/zeit.h"

namespace velmora {

void Fixobjekt::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const {
  if (const auto standort = OrtDerDatei(jahr, fehler))
    BerechneFixstern(jahr.Zeitraum.JahrAnfang, Tage(jahr), ort_, *standort, planet);
}

namespace {
// The distance at which a star or galaxy is placed so that the site's offset changes nothing (AU).
constexpr double kFern = 1e12;
}  // namespace

ephem::Vektor Fixobjekt::RichtungAm(double jdUt) const {
  const ephem::Vektor j2000 =
      ephem::Richtung(ort_.Rektaszension * 15 * ephem::kGrad, ort_.Deklination * ephem::kGrad);
  return ephem::RahmenZu(ephem::TtVon(jdUt)).ZuWahremAequator * (ephem::AequatorZuEkliptik2000() * j2000);
}

std::optional<Himmelsort> Fixobjekt::OrtAm(double jdUt, const Standort&) const {
  Himmelsort h = HimmelsortVon(RichtungAm(jdUt));
  h.Abstand = 0;
  return h;
}

std::vector<Ortsverlauf> Fixobjekt::OrteIm(const ephem::Himmel&, double vonUt, double bisUt) const {
  // Precession and nutation are slow: a node a day.
  const auto tabelle = std::make_shared<const ephem::Stuetztabelle>(
      vonUt, bisUt, 1, [this](double ut) { return RichtungAm(ut) * kFern; });
  return {[tabelle](double jdUt) { return tabelle->Wert(jdUt); }};
}

}  // namespace velmora
