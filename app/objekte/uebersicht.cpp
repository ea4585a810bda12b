/*
 * Treats several planets as one object by walking the list from UebersichtPlaneten in every step
 * that needs them. The index into that list ties everything together: planet i has its rows in
 * t.Planeten[i], its edge rows in the neighbouring years' entry i, and its events carry i in
 * Kurve. ZeilenLesen fills the tables first; Kurven and Ereignisse then work on whatever is there
 * and give nothing for empty ones.
 */
#include "app/objekte/uebersicht.h"

#include <memory>

#include "app/objekte/planet.h"
#include "app/objekte/randzeilen.h"
#include "charts/alle/planetenlinien.h"
#include "import/leser.h"

namespace velmora {

namespace {
// Counts by the same flag that UebersichtPlaneten filters on, so marking one planet too many stops
// the build.
constexpr std::size_t kAnzahlPlaneten = [] {
  std::size_t n = 0;
  for (const Objektangabe& a : kObjekte) n += a.InUebersicht;
  return n;
}();
static_assert(kAnzahlPlaneten <= alle::kHoechstensLinien, "the overview's chart has room for its lines");
}  // namespace

// The pointers lead into kObjekte itself, so they stay valid after the vector is gone.
std::vector<const Objektangabe*> UebersichtPlaneten() {
  std::vector<const Objektangabe*> planeten;
  for (const Objektangabe& a : kObjekte)
    if (a.InUebersicht) planeten.push_back(&a);
  return planeten;
}

const Objektangabe& Uebersicht::Angabe() const { return velmora::AngabeVon(Objekt::Alle); }

std::vector<Kurve> Uebersicht::Kurven(const Jahrestabellen& t) const {
  const std::vector<const Objektangabe*> planeten = UebersichtPlaneten();
  // Each curve points into `t`, which must outlive the curves and keep its planet tables in place.
  std::vector<Kurve> kurven;
  // The tables are there once the year has been read; before, the chart is drawn without lines.
  for (std::size_t i = 0; i < planeten.size() && i < t.Planeten.size(); ++i)
    kurven.push_back({&t.Planeten[i], planeten[i]->Name, planeten[i]->Farbe, planeten[i]->Merkmale});
  return kurven;
}

void Uebersicht::ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const {
  const std::vector<const Objektangabe*> planeten = UebersichtPlaneten();
  ObjekttabellenLeeren(t, planeten.size());
  for (std::size_t i = 0; i < planeten.size(); ++i)
    LiesPlanetzeilen(jahr.Datei, *planeten[i], t.Planeten[i], fehler);
}

void Uebersicht::RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                                 Fehlerliste& fehler) const {
  const std::vector<const Objektangabe*> planeten = UebersichtPlaneten();
  const auto planet = std::make_unique<PlanetTabelle>();
  std::vector<Randtabelle> rand(planeten.size());
  // `fehler` must come in empty: an earlier fault would end the loop at once and leave `aus`
  // unchanged.
  for (std::size_t i = 0; i < planeten.size() && fehler.empty(); ++i) {
    LiesPlanetzeilen(nachbar, *planeten[i], *planet, fehler);
    // Copied out before the next planet reuses the table. With 366 rows and an edge of 5, say, the
    // previous year gives rows 362 to 366, the following year rows 1 to 5.
    RandKopieren(*planet, vorjahr, rand[i]);
  }
  // A faulty neighbour gives none of them.
  if (fehler.empty()) aus.Planeten = std::move(rand);
}

std::vector<Ereignis> Uebersicht::Ereignisse(const Jahrestabellen& t,
                                             std::optional<Diagramm> diagramm) const {
  const std::vector<const Objektangabe*> planeten = UebersichtPlaneten();
  // Has to outlive the loop, as the lambda hands out references to it when a year has no edge
  // rows.
  const Randtabelle kein;
  const auto rand = [&kein](const Randzeilen& r, std::size_t i) -> const Randtabelle& {
    return i < r.Planeten.size() ? r.Planeten[i] : kein;
  };
  std::vector<Ereignis> aus;
  for (std::size_t i = 0; i < planeten.size() && i < t.Planeten.size(); ++i) {
    // Marks where this planet's events begin: if planet 0 gave three, n is 3 and entries from 3 on
    // get Kurve 1.
    const auto n = aus.size();
    Planetenereignisse({t.Planeten[i], rand(t.Vorjahr, i), rand(t.Folgejahr, i)},
                       planeten[i]->Merkmale.Innen, Konjunktionswert::Nominell, diagramm, aus);
    for (auto e = aus.begin() + static_cast<std::ptrdiff_t>(n); e != aus.end(); ++e)
      e->Kurve = static_cast<int>(i);
  }
  // Only after the tagging, which relies on each planet's events lying together at the end.
  NachDatum(aus);
  return aus;
}

std::vector<ephem::Koerper> Uebersicht::Ephemeridenkoerper() const {
  std::vector<ephem::Koerper> koerper;
  for (const Objektangabe* p : UebersichtPlaneten()) koerper.push_back(ephem::KoerperVon(p->Objekt));
  return koerper;
}

// Needs an event tagged by Ereignisse; at() throws for a Kurve outside the list, negative ones
// included.
std::string Uebersicht::EreignisZeile(const Ereignis& e, Zeitskala skala) const {
  const std::vector<const Objektangabe*> planeten = UebersichtPlaneten();
  return velmora::EreignisZeile(e, skala, false,
                                std::string(planeten.at(static_cast<std::size_t>(e.Kurve))->Name) + ": ");
}

std::vector<Zeichenschritt> Uebersicht::SichtbarSchritte(const Lage& lage) const {
  return KurvenSichtbarSchritte(lage);
}

std::vector<Zeichenschritt> Uebersicht::WertSchritte(Markenquelle marken) const {
  return KurvenWertSchritte(std::move(marken));
}

std::optional<Himmelsort> Uebersicht::OrtAm(double, const Standort&) const { return std::nullopt; }

std::vector<Ortsverlauf> Uebersicht::OrteIm(const ephem::Himmel& himmel, double, double) const {
  std::vector<Ortsverlauf> orte;
  for (const Objektangabe* p : UebersichtPlaneten()) orte.push_back(OrteVon(himmel, ephem::KoerperVon(p->Objekt)));
  return orte;
}

}  // namespace velmora
