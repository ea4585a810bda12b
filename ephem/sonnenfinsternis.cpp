#include "ephem/sonnenfinsternis.h"

#include <cmath>

#include "ephem/scheiben.h"

namespace velmora::ephem {

namespace {
// The greatest eclipse lies within hours of the conjunction in right ascension.
constexpr double kSuchfensterTage = 0.5;
// At the conjunction the centres stand farther apart than the Moon's parallax and the two radii
// (at most 1.5°) where no site sees an eclipse.
constexpr double kHoechstensAbstand = 1.6 * kGrad;
// A site's partial phase lasts less than four hours on either side of its maximum.
constexpr double kHalbeDauerTage = 0.17;
// The separation of the centres seen from a site changes by at most 0.8° an hour.
constexpr double kHoechsteAenderung = 0.35;  // radians per day

// The shadow seen against the Earth at one moment: distances in equatorial Earth radii, with
// the polar axis stretched so that the Earth is a sphere.
struct Schatten {
  double Achsabstand;  // of the shadow's axis from the Earth's centre
  double Kernradius;   // of the umbra where the axis meets the surface (negative: antumbra)
  double Halbradius;   // of the penumbra at the axis' point nearest the Earth's centre
};

Schatten SchattenVon(const Himmel& himmel, double ut) {
  const auto kugel = [](Vektor v) {
    v.z /= kAchsenverhaeltnis;
    return v * (1 / kErdradiusAe);
  };
  const Vektor s = kugel(himmel.Ort(Koerper::Sonne, ut));
  const Vektor m = kugel(himmel.Ort(Koerper::Mond, ut));
  const Vektor sm = m - s;
  const double d = sm.Betrag();
  const Vektor achse = sm * (1 / d);
  const double hinter = -Skalar(m, achse);  // from the Moon along the axis to the nearest point
  const double abstand = (m + achse * hinter).Betrag();
  // Where the axis meets the surface (or, missing the Earth, at the nearest point).
  const double bisOberflaeche = hinter - std::sqrt(std::fmax(0.0, 1 - abstand * abstand));
  const double rs = kSonnenradiusAe / kErdradiusAe, rm = kMondradiusAe / kErdradiusAe;
  return {abstand, rm - bisOberflaeche * (rs - rm) / d, rm + hinter * (rs + rm) / d};
}

// The apparent discs seen from the site: the distance of their centres and their radii.
struct Scheiben {
  double Abstand, Sonne, Mond;
};

Scheiben ScheibenVon(const Himmel& himmel, const Beobachter& beobachter, double ut) {
  const Vektor s = beobachter.Topozentrisch(himmel.Ort(Koerper::Sonne, ut), ut);
  const Vektor m = beobachter.Topozentrisch(himmel.Ort(Koerper::Mond, ut), ut);
  return {Winkel(s, m), ScheinbarerRadius(kSonnenradiusAe, s.Betrag()),
          ScheinbarerRadius(kMondradiusAe, m.Betrag())};
}

std::optional<OertlicheSonnenfinsternis> Oertlich(const Himmel& himmel,
                                                  const Beobachter& beobachter, double groesste) {
  const auto scheiben = [&](double t) { return ScheibenVon(himmel, beobachter, t); };
  const auto tief = Tiefpunkt([&](double t) { return scheiben(t).Abstand; },
                              groesste - kHalbeDauerTage, groesste + kHalbeDauerTage);
  if (!tief) return std::nullopt;
  const double maximum = *tief;
  const Scheiben am = scheiben(maximum);
  if (am.Abstand >= am.Sonne + am.Mond) return std::nullopt;

  OertlicheSonnenfinsternis f;
  f.MaximumUt = maximum;
  const double von = maximum - kHalbeDauerTage, bis = maximum + kHalbeDauerTage;
  for (const Nulldurchgang& n : Nulldurchgaenge(
           [&](double t) {
             const Scheiben x = scheiben(t);
             return x.Abstand - (x.Sonne + x.Mond);
           },
           von, bis, kHoechsteAenderung))
    (n.Steigend ? f.EndeUt : f.BeginnUt) = n.T;
  if (am.Abstand < std::fabs(am.Mond - am.Sonne)) {
    f.Art = am.Mond > am.Sonne ? Finsternisart::Total : Finsternisart::Ringfoermig;
    for (const Nulldurchgang& n : Nulldurchgaenge(
             [&](double t) {
               const Scheiben x = scheiben(t);
               return x.Abstand - std::fabs(x.Mond - x.Sonne);
             },
             f.BeginnUt, f.EndeUt, kHoechsteAenderung))
      (n.Steigend ? f.ZentralEndeUt : f.ZentralBeginnUt) = n.T;
  }
  f.Bedeckung = BedeckterAnteil(am.Sonne, am.Mond, am.Abstand);
  const auto sonne = [&](double t) { return himmel.Ort(Koerper::Sonne, t); };
  f.Hoehe = MitRefraktion(beobachter.Hoehe(sonne(maximum), maximum));
  for (const Nulldurchgang& n :
       Hoehendurchgaenge(sonne, beobachter, kSonnenaufgang, f.BeginnUt, f.EndeUt))
    (n.Steigend ? f.AufgangUt : f.UntergangUt) = n.T;
  f.Sichtbar = f.AufgangUt || f.UntergangUt ||
               beobachter.Hoehe(sonne(f.BeginnUt), f.BeginnUt) > kSonnenaufgang;
  return f;
}
}  // namespace

std::vector<Sonnenfinsternis> SucheSonnenfinsternisse(const Himmel& himmel, double vonUt,
                                                      double bisUt, const Beobachter* beobachter) {
  const auto sonne = [&](double t) { return himmel.Ort(Koerper::Sonne, t); };
  const auto mond = [&](double t) { return himmel.Ort(Koerper::Mond, t); };
  std::vector<Sonnenfinsternis> ergebnis;
  for (const double neumond :
       MondVorbei(mond, sonne, 0, vonUt - kSuchfensterTage, bisUt + kSuchfensterTage)) {
    if (Winkel(sonne(neumond), mond(neumond)) > kHoechstensAbstand) continue;
    const auto tief = Tiefpunkt([&](double t) { return SchattenVon(himmel, t).Achsabstand; },
                                neumond - kSuchfensterTage, neumond + kSuchfensterTage);
    if (!tief) continue;
    const double groesste = *tief;
    const Schatten s = SchattenVon(himmel, groesste);
    if (s.Achsabstand >= 1 + s.Halbradius || groesste < vonUt || groesste > bisUt) continue;
    Sonnenfinsternis f{groesste, Finsternisart::Partiell, std::nullopt};
    // Central, or the umbra or antumbra grazing the Earth beside its centre line.
    if (s.Achsabstand < 1 + std::fabs(s.Kernradius))
      f.Art = s.Kernradius > 0 ? Finsternisart::Total : Finsternisart::Ringfoermig;
    if (beobachter) f.Ort = Oertlich(himmel, *beobachter, groesste);
    ergebnis.push_back(f);
  }
  return ergebnis;
}

}  // namespace velmora::ephem
