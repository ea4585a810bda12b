/*
 * Searches the ephemeris for the turns and angle crossings of the Moon and the planets and words
 * them as entries for the sky's year. Eigenereignisse runs the Moon's or the planet's search,
 * which appends raw events kind by kind, then cuts them to the span and sorts them. Each search
 * states an angle, distance or magnitude as a function of time and leaves the solving to
 * Winkeldurchgaenge and Extremstellen. Mondereignisse and Planetenereignisse do this for a
 * Suchjahr and add the German text.
 */
#include "ephem/eigenereignisse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "ephem/erscheinung.h"
#include "ephem/himmelsjahr.h"
#include "ephem/laengensuche.h"
#include "sky/textformen.h"

namespace velmora::ephem {

namespace {
constexpr double kMondHoechstens = 0.26;        // radians a day: the Moon's fastest from the Sun
constexpr double kElongationHoechstens = 0.07;  // radians a day: Mercury's fastest from the Sun
constexpr double kSchritt = 2;  // days between the looks for a turn; under half the shortest swing

// Body, Sun and obliquity are taken at the same TT instant, converted once from UT. Callers here
// read only the magnitude and the lit fraction, neither of which depends on the obliquity.
Erscheinung ErscheinungBei(const Bahnen& b, Koerper k, double jdUt) {
  const double tt = TtVon(jdUt);
  return ErscheinungVon(k, Geometrie(b, k, tt), Geometrie(b, Koerper::Sonne, tt), MittlereSchiefe(tt));
}

double LaengeBei(const Himmel& h, Koerper k, double t) {
  return Laenge(EkliptikDesDatums(h.Ort(k, t), t));
}

void MondSuchen(const Himmel& h, double von, double bis, std::vector<Eigenereignis>& aus) {
  constexpr std::array<Ereignisart, 4> kPhasen = {Ereignisart::Neumond, Ereignisart::ErstesViertel,
                                                  Ereignisart::Vollmond, Ereignisart::LetztesViertel};
  // The last quarter is −90 rather than 270 because the number is also stored as Wert, where west
  // of the Sun is negative.
  constexpr std::array<double, 4> kWinkel = {0, 90, 180, -90};
  for (std::size_t i = 0; i < kPhasen.size(); ++i) {
    const auto abstand = [&](double t) {
      return LaengeBei(h, Koerper::Mond, t) - LaengeBei(h, Koerper::Sonne, t) - kWinkel[i] * kGrad;
    };
    for (const Nulldurchgang& n : Winkeldurchgaenge(abstand, von, bis, kMondHoechstens))
      aus.push_back({n.T, Koerper::Mond, kPhasen[i], kWinkel[i]});
  }
  const auto km = [&h](double t) { return h.Ort(Koerper::Mond, t).Betrag() * kKmProAe; };
  for (const Extremstelle& e : Extremstellen(km, von, bis, kSchritt))
    aus.push_back({e.T, Koerper::Mond, e.Maximum ? Ereignisart::Erdferne : Ereignisart::Erdnaehe, km(e.T)});
}

void PlanetSuchen(const Himmel& h, Koerper k, double von, double bis, std::vector<Eigenereignis>& aus) {
  const bool innen = k == Koerper::Merkur || k == Koerper::Venus;
  const auto elongation = [&](double t) { return LaengeBei(h, k, t) - LaengeBei(h, Koerper::Sonne, t); };
  for (const Nulldurchgang& n : Winkeldurchgaenge(elongation, von, bis, kElongationHoechstens)) {
    // An inner planet beyond the Sun overtakes it eastward, so its elongation rises through zero
    // at the superior conjunction; passing between Earth and Sun it falls through zero.
    const Ereignisart art = !innen       ? Ereignisart::Konjunktion
                            : n.Steigend ? Ereignisart::ObereKonjunktion
                                         : Ereignisart::UntereKonjunktion;
    aus.push_back({n.T, k, art, 0});
  }
  // At the opposition itself the wrapped elongation sits on the seam between +180° and −180°, so
  // the side is read one day earlier: −179° then gives −180, +179° gives 180.
  if (!innen)
    for (const Nulldurchgang& n : Winkeldurchgaenge([&](double t) { return elongation(t) - kPi; },
                                                    von, bis, kElongationHoechstens))
      aus.push_back({n.T, k, Ereignisart::Opposition,
                     Gewickelt(elongation(n.T - 1)) > 0 ? 180.0 : -180.0});
  if (innen) {
    // This angle has no sign, so its maxima are the greatest elongations on both sides, and the
    // minima near the conjunctions are skipped. The longitude difference supplies the side: 46°
    // west of the Sun is stored as −46.
    const auto winkel = [&](double t) { return Winkel(h.Ort(k, t), h.Ort(Koerper::Sonne, t)); };
    for (const Extremstelle& e : Extremstellen(winkel, von, bis, kSchritt)) {
      if (!e.Maximum) continue;
      const bool oestlich = Gewickelt(elongation(e.T)) > 0;
      aus.push_back({e.T, k,
                     oestlich ? Ereignisart::GroessteOestlicheElongation
                              : Ereignisart::GroessteWestlicheElongation,
                     (oestlich ? 1 : -1) * winkel(e.T) / kGrad});
    }
    // The brightness maximum of the crescent: at full phase near the superior conjunction the
    // magnitude is flat for weeks and its small turns there are no event.
    const Bahnen& b = h.Bahn();
    // A smaller magnitude is brighter, so the minima are the wanted turns.
    const auto mag = [&](double t) { return ErscheinungBei(b, k, t).Helligkeit; };
    for (const Extremstelle& e : Extremstellen(mag, von, bis, kSchritt))
      if (!e.Maximum && ErscheinungBei(b, k, e.T).Beleuchtet < 0.5)
        aus.push_back({e.T, k, Ereignisart::GroessteHelligkeit, mag(e.T)});
  }
  const auto abstand = [&h, k](double t) { return h.Ort(k, t).Betrag(); };
  for (const Extremstelle& e : Extremstellen(abstand, von, bis, kSchritt))
    if (!e.Maximum) aus.push_back({e.T, k, Ereignisart::Erdnaehe, abstand(e.T)});
}

// The sky's year's line of an event: the body first, and what is worth knowing of it.
Himmelsereignis AlsHimmelsereignis(const Himmel& h, const Eigenereignis& e) {
  const bool mond = e.K == Koerper::Mond;
  Himmelsereignis aus{e.Ut, mond ? Rubrik::Mond : Rubrik::Planeten,
                      std::string(mond ? "Erdmond" : Name(e.K)) + ": " + EreignisName(e.Art), "", {}};
  switch (e.Art) {
    case Ereignisart::Erdnaehe:
    case Ereignisart::Erdferne:
      aus.Angaben = "Abstand " + (mond ? std::to_string(std::lround(e.Wert)) + " km"
                                       : ZahlText(e.Wert, 4) + " AE");
      break;
    case Ereignisart::GroessteOestlicheElongation:
    case Ereignisart::GroessteWestlicheElongation:
      aus.Angaben = "Elongation " + ZahlText(std::fabs(e.Wert), 1) + "°";
      break;
    case Ereignisart::GroessteHelligkeit:
      aus.Angaben = "Helligkeit " + ZahlText(e.Wert, 1) + " m";
      break;
    case Ereignisart::Opposition:
      // For an opposition Wert holds only the side (±180), so the magnitude is computed afresh for
      // the moment.
      aus.Angaben = "Helligkeit " + ZahlText(ErscheinungBei(h.Bahn(), e.K, e.Ut).Helligkeit, 1) + " m";
      break;
    default: break;
  }
  return aus;
}

std::vector<Himmelsereignis> AlsHimmelsereignisse(const Suchjahr& jahr, Koerper k) {
  std::vector<Himmelsereignis> aus;
  for (const Eigenereignis& e : Eigenereignisse(jahr.Orte, k, jahr.VonUt, jahr.BisUt))
    aus.push_back(AlsHimmelsereignis(jahr.Orte, e));
  return aus;
}
}  // namespace

std::vector<Eigenereignis> Eigenereignisse(const Himmel& himmel, Koerper k, double vonUt, double bisUt) {
  std::vector<Eigenereignis> aus;
  // A day beyond each end, so that a crossing at the very edge is found and kept or dropped by
  // its moment.
  if (k == Koerper::Mond)
    MondSuchen(himmel, vonUt - 1, bisUt + 1, aus);
  else
    PlanetSuchen(himmel, k, vonUt - 1, bisUt + 1, aus);
  // The span is half-open: an event exactly at bisUt belongs to the next span, so adjoining years
  // neither repeat nor lose it.
  std::erase_if(aus, [&](const Eigenereignis& e) { return e.Ut < vonUt || e.Ut >= bisUt; });
  // The searches append one kind after another, so time order arises only here; events at the same
  // moment keep their search order.
  std::stable_sort(aus.begin(), aus.end(),
                   [](const Eigenereignis& a, const Eigenereignis& b) { return a.Ut < b.Ut; });
  return aus;
}

std::vector<Himmelsereignis> Mondereignisse(const Suchjahr& jahr) {
  return AlsHimmelsereignisse(jahr, Koerper::Mond);
}

// The lists are joined planet by planet, so the result is in time order within each planet but not
// as a whole.
std::vector<Himmelsereignis> Planetenereignisse(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  for (Koerper k : kPlaneten)
    for (Himmelsereignis& e : AlsHimmelsereignisse(jahr, k)) aus.push_back(std::move(e));
  return aus;
}

}  // namespace velmora::ephem
