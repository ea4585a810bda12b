// Conjunctions in apparent geocentric ecliptic longitude: the Moon with each planet from Mercury
// to Neptune and with the bright stars near the ecliptic, every time; two planets when they are
// less than 5° apart then.
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "ephem/himmelsjahr.h"
#include "ephem/laengensuche.h"
#include "ephem/sterne.h"
#include "sky/textformen.h"

namespace velmora::ephem {

namespace {
constexpr double kMondHoechstens = 0.3;       // radians a day: the Moon against a planet or star
constexpr double kPlanetenHoechstens = 0.08;  // radians a day: two planets against each other
constexpr double kPaarHoechstens = 5 * kGrad; // a pair farther apart is no event
constexpr double kSonnennaehe = 10 * kGrad;

// Which of the two is north (the larger ecliptic latitude), and the Sun's nearness.
std::string Angaben(const Vektor& a, const char* nameA, const Vektor& b, const char* nameB,
                    const Vektor& sonne, double jdUt) {
  std::string text = "Abstand " + ZahlText(Winkel(a, b) / kGrad, 1) + "°, ";
  text += Breite(EkliptikDesDatums(a, jdUt)) >= Breite(EkliptikDesDatums(b, jdUt)) ? nameA : nameB;
  text += " nördlich";
  const double sonnenabstand = std::fmin(Winkel(a, sonne), Winkel(b, sonne));
  if (sonnenabstand < kSonnennaehe)
    text += ", nur " + ZahlText(sonnenabstand / kGrad, 0) + "° von der Sonne";
  return text;
}

using Ortsfunktion = std::function<Vektor(double)>;

void PaarAufnehmen(const Suchjahr& jahr, const Ortsfunktion& a, const char* nameA,
                   const Ortsfunktion& b, const char* nameB, double hoechstens, bool nurNahe,
                   std::vector<Himmelsereignis>& aus) {
  const auto differenz = [&](double t) {
    return Laenge(EkliptikDesDatums(a(t), t)) - Laenge(EkliptikDesDatums(b(t), t));
  };
  for (const Nulldurchgang& n :
       Winkeldurchgaenge(differenz, jahr.VonUt - 1, jahr.BisUt + 1, hoechstens)) {
    const Vektor pa = a(n.T), pb = b(n.T);
    if (nurNahe && Winkel(pa, pb) >= kPaarHoechstens) continue;
    aus.push_back({n.T, Rubrik::Konjunktionen,
                   std::string("Konjunktion ") + nameA + " – " + nameB,
                   Angaben(pa, nameA, pb, nameB, jahr.Orte.Ort(Koerper::Sonne, n.T), n.T), {}});
  }
}
}  // namespace

std::vector<Himmelsereignis> Konjunktionen(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  const Himmel& h = jahr.Orte;
  const auto ort = [&h](Koerper k) { return Ortsfunktion([&h, k](double t) { return h.Ort(k, t); }); };
  constexpr std::array<Koerper, 7> kPaare = {Koerper::Merkur, Koerper::Venus,  Koerper::Mars,
                                             Koerper::Jupiter, Koerper::Saturn, Koerper::Uranus,
                                             Koerper::Neptun};
  const Ortsfunktion mond = ort(Koerper::Mond);
  for (Koerper k : kPaare) PaarAufnehmen(jahr, mond, "Mond", ort(k), Name(k), kMondHoechstens, false, aus);
  for (Stern s : kSterne) {
    // The star's place changes slowly: sampled once a day like the bodies'.
    const Stuetztabelle spur(jahr.VonUt - 2, jahr.BisUt + 2, 1.0,
                             [&h, s](double t) { return ScheinbarerOrt(h, s, t); });
    PaarAufnehmen(jahr, mond, "Mond", [&spur](double t) { return spur.Wert(t); }, Name(s),
                  kMondHoechstens, false, aus);
  }
  for (std::size_t i = 0; i < kPaare.size(); ++i)
    for (std::size_t j = i + 1; j < kPaare.size(); ++j)
      PaarAufnehmen(jahr, ort(kPaare[i]), Name(kPaare[i]), ort(kPaare[j]), Name(kPaare[j]),
                    kPlanetenHoechstens, true, aus);
  return aus;
}

}  // namespace velmora::ephem
