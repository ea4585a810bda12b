#include "app/objekte/fixobjekt.h"

#include <cmath>
#include <memory>

#include "ephem/ansicht.h"
#include "ephem/bahnen.h"
#include "ephem/erscheinung.h"
#include "ephem/rahmen.h"
#include "ephem/stuetztabelle.h"
#include "ephem/zeit.h"
#include "sky/tagesnummer.h"

namespace velmora {

namespace {
// The distance at which a star or galaxy is placed so that the site's offset changes nothing (AU).
constexpr double kFern = 1e12;
// 0:00 MEZ of a row's date as a TT moment: where the year file gives a planet's values.
double TagesbeginnTt(double datum) { return ephem::TtVon(ephem::MezTagesbeginn(JdnVon(datum))); }
}  // namespace

velmora::Merkmale Fixobjekt::Merkmale() const {
  velmora::Merkmale m = Angabe().Merkmale;
  m.FesterOrt = true;
  return m;
}

void Fixobjekt::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const {
  const auto standort = OrtDerDatei(jahr, fehler);
  if (!standort) return;
  BerechneFixstern(jahr.Zeitraum.JahrAnfang, Tage(jahr), ort_, *standort, planet);
  if (planet.Leer()) return;
  // Its elongation from the Sun, which our ephemeris knows, in the year file's steps of 0.1°.
  const ephem::Stuetztabelle erdbahn =
      ephem::Erdbahn(TagesbeginnTt(planet[1].Datum) - 1, TagesbeginnTt(planet[planet.Anzahl()].Datum) + 1);
  for (int k = 1; k <= planet.Anzahl(); ++k) {
    const double tt = TagesbeginnTt(planet[k].Datum);
    const ephem::Rahmen rahmen = ephem::RahmenZu(tt);
    const double e = ephem::ElongationVon(ephem::SonneScheinbar(erdbahn, tt, rahmen), RichtungIn(rahmen),
                                          rahmen.WahreSchiefe);
    planet[k].ElongGrad = std::nearbyint(e * 10) / 10;
  }
}

ephem::Vektor Fixobjekt::RichtungIn(const ephem::Rahmen& rahmen) const {
  const ephem::Vektor j2000 =
      ephem::Richtung(ort_.Rektaszension * 15 * ephem::kGrad, ort_.Deklination * ephem::kGrad);
  return rahmen.ZuWahremAequator * (ephem::AequatorZuEkliptik2000() * j2000);
}

ephem::Vektor Fixobjekt::RichtungAm(double jdUt) const { return RichtungIn(ephem::RahmenZu(ephem::TtVon(jdUt))); }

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
