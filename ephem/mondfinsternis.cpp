#include "ephem/mondfinsternis.h"

#include <cmath>

#include "ephem/scheiben.h"

namespace velmora::ephem {

namespace {
constexpr double kSuchfensterTage = 0.5;
// At the opposition in right ascension the Moon stands farther from the shadow's centre than
// the penumbra's radius and its own (together at most 1.6°) when there is no eclipse.
constexpr double kHoechstensAbstand = 1.8 * kGrad;
constexpr double kHalbeDauerTage = 0.2;       // a penumbral phase lasts less than 5 h on each side
constexpr double kHoechsteAenderung = 1e5;  // km of shadow distance a day: 1.1 km/s at most
constexpr double kErdeMitLuft = kErdradiusAe * (1 + 1.0 / 85);

// The Moon against the shadow at its distance, in km: the distance of its centre from the axis
// and the radii of umbra and penumbra there.
struct Schattenlage {
  double Abstand, Kern, Halb;
};

Schattenlage LageVon(const Himmel& himmel, double ut) {
  const Vektor s = himmel.Ort(Koerper::Sonne, ut);
  const Vektor m = himmel.Ort(Koerper::Mond, ut);
  const double ds = s.Betrag();
  const Vektor achse = s * (-1 / ds);  // from the Earth away from the Sun
  const double weit = Skalar(m, achse);
  const double abstand = (m - achse * weit).Betrag();
  const double kern = kErdeMitLuft - weit * (kSonnenradiusAe - kErdeMitLuft) / ds;
  const double halb = kErdeMitLuft + weit * (kSonnenradiusAe + kErdeMitLuft) / ds;
  return {abstand * kKmProAe, kern * kKmProAe, halb * kKmProAe};
}

// The moments around the maximum at which the Moon's centre stands `grenze(lage)` from the axis.
template <class Grenze>
std::optional<Kontaktpaar> Kontakte(const Himmel& himmel, double maximum, Grenze grenze) {
  const Schattenlage am = LageVon(himmel, maximum);
  if (am.Abstand >= grenze(am)) return std::nullopt;
  Kontaktpaar k;
  for (const Nulldurchgang& n : Nulldurchgaenge(
           [&](double t) {
             const Schattenlage l = LageVon(himmel, t);
             return l.Abstand - grenze(l);
           },
           maximum - kHalbeDauerTage, maximum + kHalbeDauerTage, kHoechsteAenderung))
    (n.Steigend ? k.EndeUt : k.BeginnUt) = n.T;
  return k;
}
}  // namespace

std::vector<Mondfinsternis> SucheMondfinsternisse(const Himmel& himmel, double vonUt,
                                                  double bisUt) {
  const auto sonne = [&](double t) { return himmel.Ort(Koerper::Sonne, t); };
  const auto mond = [&](double t) { return himmel.Ort(Koerper::Mond, t); };
  const double rm = kMondradiusAe * kKmProAe;
  std::vector<Mondfinsternis> ergebnis;
  for (const double vollmond :
       MondVorbei(mond, sonne, kPi, vonUt - kSuchfensterTage, bisUt + kSuchfensterTage)) {
    if (kPi - Winkel(sonne(vollmond), mond(vollmond)) > kHoechstensAbstand) continue;
    const auto tief = Tiefpunkt([&](double t) { return LageVon(himmel, t).Abstand; },
                                vollmond - kSuchfensterTage, vollmond + kSuchfensterTage);
    if (!tief) continue;
    const double maximum = *tief;
    const auto halb = Kontakte(himmel, maximum, [rm](const Schattenlage& l) { return l.Halb + rm; });
    if (!halb || maximum < vonUt || maximum > bisUt) continue;
    const Schattenlage am = LageVon(himmel, maximum);
    Mondfinsternis f;
    f.MaximumUt = maximum;
    f.Halbschatten = *halb;
    f.Kernschatten = Kontakte(himmel, maximum, [rm](const Schattenlage& l) { return l.Kern + rm; });
    f.Totalitaet = Kontakte(himmel, maximum, [rm](const Schattenlage& l) { return l.Kern - rm; });
    f.Art = f.Totalitaet     ? Finsternisart::Total
            : f.Kernschatten ? Finsternisart::Partiell
                             : Finsternisart::Halbschatten;
    f.Groesse = (am.Kern + rm - am.Abstand) / (2 * rm);
    f.HalbschattenGroesse = (am.Halb + rm - am.Abstand) / (2 * rm);
    ergebnis.push_back(f);
  }
  return ergebnis;
}

}  // namespace velmora::ephem
