// The planets' own events, each at its true moment: conjunction with the Sun and opposition
// (apparent geocentric longitude equal to the Sun's or 180° from it; Mercury and Venus have an
// inferior and a superior conjunction), the greatest elongations of Mercury and Venus (the
// largest angle from the Sun), their greatest brilliancy (the brightest crescent), and every
// planet's nearest approach to the Earth.
#include <string>

#include "ephem/erscheinung.h"
#include "ephem/himmelsjahr.h"
#include "ephem/laengensuche.h"
#include "sky/textformen.h"

namespace velmora::ephem {

namespace {
constexpr double kElongationHoechstens = 0.07;  // radians a day: Mercury's fastest from the Sun
constexpr double kSchritt = 2;                  // days; shorter than half of Mercury's swings

Erscheinung ErscheinungBei(const Bahnen& b, Koerper k, double jdUt) {
  const double tt = TtVon(jdUt);
  return ErscheinungVon(k, Geometrie(b, k, tt), Geometrie(b, Koerper::Sonne, tt), MittlereSchiefe(tt));
}

void PlanetAufnehmen(const Suchjahr& jahr, Koerper k, std::vector<Himmelsereignis>& aus) {
  const Himmel& h = jahr.Orte;
  const Bahnen& b = h.Bahn();
  const double von = jahr.VonUt - 1, bis = jahr.BisUt + 1;
  const std::string name = std::string(Name(k)) + ": ";
  const bool innen = k == Koerper::Merkur || k == Koerper::Venus;
  const auto laenge = [&h](Koerper x, double t) { return Laenge(EkliptikDesDatums(h.Ort(x, t), t)); };
  const auto helligkeit = [&](double t) {
    return "Helligkeit " + ZahlText(ErscheinungBei(b, k, t).Helligkeit, 1) + " m";
  };
  const auto elongation = [&](double t) { return laenge(k, t) - laenge(Koerper::Sonne, t); };

  for (const Nulldurchgang& n : Winkeldurchgaenge(elongation, von, bis, kElongationHoechstens)) {
    const char* art = !innen ? "Konjunktion" : n.Steigend ? "Obere Konjunktion" : "Untere Konjunktion";
    aus.push_back({n.T, Rubrik::Planeten, name + art, "", {}});
  }
  if (!innen)
    for (const Nulldurchgang& n : Winkeldurchgaenge([&](double t) { return elongation(t) - kPi; },
                                                    von, bis, kElongationHoechstens))
      aus.push_back({n.T, Rubrik::Planeten, name + "Opposition", helligkeit(n.T), {}});

  if (innen) {
    const auto winkel = [&](double t) { return Winkel(h.Ort(k, t), h.Ort(Koerper::Sonne, t)); };
    for (const Extremstelle& e : Extremstellen(winkel, von, bis, kSchritt)) {
      if (!e.Maximum) continue;
      const bool oestlich = Gewickelt(elongation(e.T)) > 0;
      aus.push_back({e.T, Rubrik::Planeten,
                     name + (oestlich ? "Größte östliche Elongation" : "Größte westliche Elongation"),
                     "Elongation " + ZahlText(winkel(e.T) / kGrad, 1) + "°", {}});
    }
    // The brightness maximum of the crescent: at full phase near the superior conjunction the
    // magnitude is flat for weeks and its small turns there are no event.
    const auto mag = [&](double t) { return ErscheinungBei(b, k, t).Helligkeit; };
    for (const Extremstelle& e : Extremstellen(mag, von, bis, kSchritt))
      if (!e.Maximum && ErscheinungBei(b, k, e.T).Beleuchtet < 0.5)
        aus.push_back({e.T, Rubrik::Planeten, name + "Größte Helligkeit", helligkeit(e.T), {}});
  }

  const auto abstand = [&h, k](double t) { return h.Ort(k, t).Betrag(); };
  for (const Extremstelle& e : Extremstellen(abstand, von, bis, kSchritt))
    if (!e.Maximum)
      aus.push_back({e.T, Rubrik::Planeten, name + "Erdnähe",
                     "Abstand " + ZahlText(abstand(e.T), 4) + " AE", {}});
}
}  // namespace

std::vector<Himmelsereignis> Planetenereignisse(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  for (Koerper k : kPlaneten) PlanetAufnehmen(jahr, k, aus);
  return aus;
}

}  // namespace velmora::ephem
