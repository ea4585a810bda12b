/*
 * Computes the body's rows, events and places from its orbital elements. The rows come first:
 * Ereignisse works on the finished table and takes from the elements only the perihelion passages
 * and distance. OrtAm and OrteIm need no rows; they combine the elements with a table of the
 * Earth's orbit made for the moments asked.
 */
#include "app/objekte/kleinkoerper.h"

#include <memory>

#include "app/kleinkoerper.h"
#include "ephem/bahnen.h"
#include "ephem/kleinkoerper.h"
#include "ephem/stuetztabelle.h"
#include "ephem/zeit.h"

namespace velmora {

velmora::Merkmale Kleinkoerper::Merkmale() const {
  velmora::Merkmale m = Angabe().Merkmale;
  m.OhneDurchmesser = true;
  return m;
}

void Kleinkoerper::Berechnen(const Jahresgrundlage& jahr, PlanetTabelle& planet, Fehlerliste& fehler) const {
  // Without a site the table stays as ZeilenLesen emptied it, and the fault is already in
  // `fehler`.
  if (const auto standort = OrtDerDatei(jahr, fehler))
    BerechneKleinkoerper(bahn_, *standort, jahr.Zeitraum.JahrAnfang, Tage(jahr), planet);
}

std::vector<Ereignis> Kleinkoerper::Ereignisse(const Jahrestabellen& t,
                                               std::optional<Diagramm> diagramm) const {
  std::vector<Ereignis> aus;
  if (t.Planet.Leer()) return aus;
  const Planetenreihe reihe{t.Planet, t.Vorjahr.Planet, t.Folgejahr.Planet};
  // The false stands where a Planet passes its Innen trait: the body is treated as an outer
  // planet.
  Planetenereignisse(reihe, false, Konjunktionswert::Gemessen, diagramm, aus);
  Helligkeitsereignisse(reihe, diagramm, aus);
  // The span is taken from the table itself, its first date and its row count, so the empty table
  // had to be ruled out above.
  Perihelereignisse(reihe, Periheltermine(bahn_, t.Planet[1].Datum, t.Planet.Anzahl()),
                    bahn_.Periheldistanz, diagramm, aus);
  // The three calls append one after another, so the dates are in order only after this.
  NachDatum(aus);
  return aus;
}

std::optional<Himmelsort> Kleinkoerper::OrtAm(double jdUt, const Standort& ort) const {
  const double tt = ephem::TtVon(jdUt);
  // The Earth's table runs in TT, while KleinkoerperSehen takes the UT moment.
  const ephem::Stuetztabelle erdbahn = ephem::Erdbahn(tt - 4, tt + 4);
  return HimmelsortVon(ephem::KleinkoerperSehen(bahn_, erdbahn, jdUt).Koerper.Scheinbar, jdUt, ort);
}

std::vector<Ortsverlauf> Kleinkoerper::OrteIm(const ephem::Himmel&, double vonUt, double bisUt) const {
  // The Earth's table reaches a week past the span, as KleinkoerperSehen wants it; the body's
  // places a node a day, as the Moon's and the planets' in the Himmel.
  const ephem::Stuetztabelle erdbahn = ephem::Erdbahn(ephem::TtVon(vonUt) - 7, ephem::TtVon(bisUt) + 7);
  const auto tabelle = std::make_shared<const ephem::Stuetztabelle>(vonUt, bisUt, 1, [&](double ut) {
    return ephem::KleinkoerperSehen(bahn_, erdbahn, ut).Koerper.Scheinbar;
  });
  // The function holds a share of the table, which therefore lives as long as any copy of the
  // function.
  return {[tabelle](double jdUt) { return tabelle->Wert(jdUt); }};
}

}  // namespace velmora
