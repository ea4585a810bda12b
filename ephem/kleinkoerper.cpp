/*
 * Works out where a comet or minor planet stands from its orbital elements, how bright it is, and
 * when it rises, transits, sets and passes perihelion. KleinkoerperSehen sets the two-body place
 * against the Earth's, read from a table, and carries it to the true equator of date.
 * KleinkoerperTage samples that view into a second table, which the event searches read instead of
 * solving the orbit at every trial moment. The Earth's table therefore has to exist first and
 * reach further than the second one. Days and events run in UT, the orbit in TT.
 */
#include "ephem/kleinkoerper.h"

#include <libnova/elliptic_motion.h>
#include <libnova/hyperbolic_motion.h>
#include <libnova/parabolic_motion.h>

#include <cmath>

#include "ephem/erscheinung.h"
#include "ephem/rahmen.h"
#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
// The node tables reach beyond the days asked for, as Himmel's do, and light-time reaches a
// little further into the Earth's orbit.
constexpr double kRandTage = 6;

// Mean daily motion in degrees on an ellipse of semimajor axis a (AU): Gauss' constant.
double MittlereBewegung(double a) { return ln_get_ell_mean_motion(a); }
}  // namespace

Vektor Bahnort(const Bahnelemente& b, double jdTt) {
  ln_rect_posn p{};
  const double e = b.Exzentrizitaet, q = b.Periheldistanz;
  if (e < 1) {
    // With q = 1 and e = 0.5 the semimajor axis is 2 AU; at e = 1 this would divide by zero, so
    // the parabola goes by q alone.
    const double a = q / (1 - e);
    ln_ell_orbit o{a, e, b.Neigung, b.Perihel, b.Knoten, MittlereBewegung(a), b.Periheldurchgang};
    ln_get_ell_helio_rect_posn(&o, jdTt, &p);
  } else if (e == 1) {
    ln_par_orbit o{q, b.Neigung, b.Perihel, b.Knoten, b.Periheldurchgang};
    ln_get_par_helio_rect_posn(&o, jdTt, &p);
  } else {
    ln_hyp_orbit o{q, e, b.Neigung, b.Perihel, b.Knoten, b.Periheldurchgang};
    ln_get_hyp_helio_rect_posn(&o, jdTt, &p);
  }
  // libnova gives the position on the J2000 equator; the Earth's orbit stands on the ecliptic.
  return AequatorZuEkliptik2000() * Vektor{p.X, p.Y, p.Z};
}

double Helligkeit(const Bahnelemente& b, double r, double d, double phasenwinkel) {
  // A comet has no phase term, and G scales its fading with solar distance: H = 5, G = 4, d = 1
  // and r = 2 give about 8.0.
  if (b.Art == Koerperart::Komet) return b.H + 5 * std::log10(d) + 2.5 * b.G * std::log10(r);
  const double t = std::tan(phasenwinkel * kGrad / 2);
  const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
  const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
  // At phase angle 0 both phi are 1, so the last term vanishes whatever G is.
  return b.H + 5 * std::log10(r * d) - 2.5 * std::log10((1 - b.G) * phi1 + b.G * phi2);
}

Kleinkoerperansicht KleinkoerperSehen(const Bahnelemente& b, const Stuetztabelle& erdbahn,
                                      double jdUt) {
  const auto erde = [&erdbahn](double tt) { return erdbahn.Wert(tt); };
  const double tt = TtVon(jdUt);
  const Rahmen rahmen = RahmenZu(tt);
  Kleinkoerperansicht p;
  p.Schiefe = rahmen.WahreSchiefe;
  p.Koerper.Erde = p.Sonne.Erde = erde(tt);
  p.Koerper.Heliozentrisch =
      Lichtzeitkorrigiert([&b](double t) { return Bahnort(b, t); }, tt, p.Koerper.Erde);
  // Takes the body at the earlier moment its light left, but the Earth at tt.
  p.Koerper.Geozentrisch = p.Koerper.Heliozentrisch - p.Koerper.Erde;
  p.Koerper.Scheinbar = rahmen.ZuWahremAequator * MitAberration(p.Koerper.Geozentrisch, erde, tt);
  p.Sonne.Geozentrisch = p.Sonne.Erde * -1;
  p.Sonne.Scheinbar = SonneScheinbar(erdbahn, tt, rahmen);
  return p;
}

std::vector<Tageszeile> KleinkoerperTage(const Bahnelemente& b, const Standort& ort,
                                         const Tagesfolge& tage) {
  const double von = MezTagesbeginn(tage.ErsterJdn);
  const double bis = MezTagesbeginn(tage.ErsterJdn + tage.Tage);
  const Stuetztabelle erdbahn = Erdbahn(TtVon(von - 1) - kRandTage, TtVon(bis + 1) + kRandTage);
  const auto sehen = [&](double ut) { return KleinkoerperSehen(b, erdbahn, ut); };
  // One day of margin on either side keeps searches at the edges of the range inside the table.
  const Stuetztabelle spur(von - 1, bis + 1, 1.0,
                           [&](double ut) { return sehen(ut).Koerper.Scheinbar; });
  const auto scheinbar = [&spur](double ut) { return spur.Wert(ut); };
  const Beobachter beobachter(ort);

  std::vector<double> auf, unter;
  for (const Nulldurchgang& n : Hoehendurchgaenge(scheinbar, beobachter, kRefraktion, von, bis))
    (n.Steigend ? auf : unter).push_back(n.T);
  const std::vector<std::vector<Uhrzeit>> spalten{
      NachDatum(auf, tage.ErsterJdn, tage.Tage),
      NachDatum(Meridiandurchgaenge(scheinbar, beobachter, von, bis), tage.ErsterJdn, tage.Tage),
      NachDatum(unter, tage.ErsterJdn, tage.Tage)};

  std::vector<Tageszeile> zeilen;
  for (int i = 0; i < tage.Tage; ++i) {
    Tageszeile z;
    z.Jdn = tage.ErsterJdn + i;
    for (const auto& spalte : spalten) z.Zeiten.push_back(spalte[static_cast<std::size_t>(i)]);
    // Computed afresh, since the table holds only the apparent place, while magnitude and phase
    // also need the heliocentric one.
    const Kleinkoerperansicht p = sehen(MezTagesbeginn(z.Jdn));
    Erscheinung e = GeometrischeErscheinung(p.Koerper, p.Sonne, p.Schiefe);
    e.Helligkeit =
        Helligkeit(b, p.Koerper.Heliozentrisch.Betrag(), e.Abstand, Phasenwinkel(p.Koerper));
    z.Werte = e;
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

std::vector<double> Periheldurchgaenge(const Bahnelemente& b, double vonTt, double bisTt) {
  std::vector<double> zeiten;
  if (b.Exzentrizitaet >= 1) {
    if (b.Periheldurchgang >= vonTt && b.Periheldurchgang <= bisTt)
      zeiten.push_back(b.Periheldurchgang);
    return zeiten;
  }
  const double periode = 360 / MittlereBewegung(b.Periheldistanz / (1 - b.Exzentrizitaet));
  // Rounding up gives the first passage not before vonTt, also from a later epoch: period 400 and
  // vonTt 1900 lead to 2200 from 1000 and from 3000 alike.
  for (double t = b.Periheldurchgang + std::ceil((vonTt - b.Periheldurchgang) / periode) * periode;
       t <= bisTt; t += periode)
    zeiten.push_back(t);
  return zeiten;
}

}  // namespace velmora::ephem
