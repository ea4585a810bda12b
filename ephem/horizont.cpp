/*
 * Turns geocentric places into what one site sees, by subtracting the observer's own position on
 * the flattened Earth and measuring against the local zenith. The constructor fixes the part of
 * that position that does not turn; the public methods add the longitude to Greenwich sidereal
 * time to get the local angle that Ort expects. The searches at the end look for crossings in
 * these altitudes and hour angles.
 */
#include "ephem/horizont.h"

#include <cmath>

#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
double Wickeln(double winkel) { return std::remainder(winkel, 2 * kPi); }  // −π..π
}  // namespace

Beobachter::Beobachter(const Standort& ort)
    : breite_(ort.Breite * kGrad), laenge_(ort.Laenge * kGrad) {
  // Reduced latitude: for 45° it is 44.90°. The height term keeps the geodetic breite_, since
  // height is measured along the ellipsoid's normal.
  const double u = std::atan(kAchsenverhaeltnis * std::tan(breite_));
  const double h = ort.Hoehe / 6378140.0;
  rhoSin_ = kAchsenverhaeltnis * std::sin(u) + h * std::sin(breite_);
  rhoCos_ = std::cos(u) + h * std::cos(breite_);
}

Vektor Beobachter::Ort(double sternzeit) const {
  return Vektor{rhoCos_ * std::cos(sternzeit), rhoCos_ * std::sin(sternzeit), rhoSin_} *
         kErdradiusAe;
}

double MitRefraktion(double hoehe) {
  const double grad = hoehe / kGrad;
  if (grad < -1) return hoehe;
  // At 0° the angle is 10.3 / 5.11 = 2.02°, which gives a lift of about 29′. The cut-off above
  // keeps the divisor at 4.11 or more.
  const double bogenminuten = 1.02 / std::tan((grad + 10.3 / (grad + 5.11)) * kGrad);
  return hoehe + bogenminuten / 60 * kGrad;
}

double Beobachter::Hoehe(const Vektor& geozentrisch, double jdUt) const {
  const double sternzeit = ScheinbareSternzeit(jdUt) + laenge_;
  const Vektor zenit = Richtung(sternzeit, breite_);
  const Vektor v = geozentrisch - Ort(sternzeit);
  return std::asin(Skalar(v, zenit) / v.Betrag());
}

double Beobachter::HoeheOberrand(const Vektor& geozentrisch, double jdUt, double radiusAe) const {
  const double sternzeit = ScheinbareSternzeit(jdUt) + laenge_;
  const Vektor v = geozentrisch - Ort(sternzeit);
  const double d = v.Betrag();
  return std::asin(Skalar(v, Richtung(sternzeit, breite_)) / d) + std::asin(radiusAe / d);
}

Horizontort Beobachter::Horizontal(const Vektor& geozentrisch, double sternzeit) const {
  const double ortszeit = sternzeit + laenge_;
  const Vektor v = geozentrisch - Ort(ortszeit);
  const double sl = std::sin(ortszeit), cl = std::cos(ortszeit);
  const double sb = std::sin(breite_), cb = std::cos(breite_);
  const double zenit = cb * cl * v.x + cb * sl * v.y + sb * v.z;
  const double ost = -sl * v.x + cl * v.y;
  const double nord = -sb * cl * v.x - sb * sl * v.y + cb * v.z;
  const double azimut = std::atan2(ost, nord);
  // atan2 gives −π..π, so due west comes out as −π/2 and is moved to 3π/2.
  return {std::atan2(zenit, std::hypot(ost, nord)), azimut < 0 ? azimut + 2 * kPi : azimut};
}

Vektor Beobachter::Topozentrisch(const Vektor& geozentrisch, double jdUt) const {
  return geozentrisch - Ort(ScheinbareSternzeit(jdUt) + laenge_);
}

double Beobachter::Stundenwinkel(const Vektor& geozentrisch, double jdUt) const {
  // The raw difference can leave −π..π: 0.2 − 6.1 = −5.9 is wrapped to 0.38, just west of the
  // meridian.
  return Wickeln(ScheinbareSternzeit(jdUt) + laenge_ - Laenge(geozentrisch));
}

std::vector<Nulldurchgang> Hoehendurchgaenge(const Himmel& himmel, const Beobachter& beobachter,
                                             Koerper k, double h0, double vonUt, double bisUt) {
  // Only the Moon's semidiameter is added here, as it varies with distance; for the Sun, h0 itself
  // must allow for the radius, as kSonnenaufgang does.
  if (k == Koerper::Mond)
    return Nulldurchgaenge(
        [&](double t) { return beobachter.HoeheOberrand(himmel.Ort(k, t), t, kMondradiusAe) - h0; },
        vonUt, bisUt, kHoechsteDrehung);
  return Hoehendurchgaenge([&](double t) { return himmel.Ort(k, t); }, beobachter, h0, vonUt, bisUt);
}

std::vector<double> Meridiandurchgaenge(const Himmel& himmel, const Beobachter& beobachter,
                                        Koerper k, double vonUt, double bisUt) {
  return Meridiandurchgaenge([&](double t) { return himmel.Ort(k, t); }, beobachter, vonUt, bisUt);
}

}  // namespace velmora::ephem
