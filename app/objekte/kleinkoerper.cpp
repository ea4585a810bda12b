#include "app/objekte/kleinkoerper.h"

#include "app/kleinkoerper.h"
#include "ephem/bahnen.h"
#include "ephem/kleinkoerper.h"
#include "ephem/zeit.h"

namespace velmora {

velmora::Merkmale Kleinkoerper::Merkmale() const {
  velmora::Merkmale m = Angabe().Merkmale;
  m.OhneDurchmesser = true;
  return m;
}

void Kleinkoerper::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const {
  if (const auto standort = OrtDerDatei(jahr, fehler))
    BerechneKleinkoerper(bahn_, *standort, jahr.Zeitraum.JahrAnfang, Tage(jahr), planet);
}

std::vector<Ereignis> Kleinkoerper::Ereignisse(const Jahrestabellen& t,
                                               std::optional<Diagramm> diagramm) const {
  std::vector<Ereignis> aus;
  if (t.Planet.Leer()) return aus;
  const Planetenreihe reihe{t.Planet, t.Vorjahr.Planet, t.Folgejahr.Planet};
  Planetenereignisse(reihe, false, Konjunktionswert::Gemessen, diagramm, aus);
  Helligkeitsereignisse(reihe, diagramm, aus);
  Perihelereignisse(reihe, Periheltermine(bahn_, t.Planet[1].Datum, t.Planet.Anzahl()),
                    bahn_.Periheldistanz, diagramm, aus);
  NachDatum(aus);
  return aus;
}

std::optional<Himmelsort> Kleinkoerper::OrtAm(double jdUt, const Standort& ort) const {
  const double tt = ephem::TtVon(jdUt);
  const ephem::Stuetztabelle erdbahn = ephem::Erdbahn(tt - 4, tt + 4);
  return HimmelsortVon(ephem::KleinkoerperSehen(bahn_, erdbahn, jdUt).Koerper.Scheinbar, jdUt, ort);
}

}  // namespace velmora
