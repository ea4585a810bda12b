/*
 * Turns catalogue places of five stars into unit vectors on the true equator of date.
 * ScheinbarerOrt applies proper motion since J2000, then aberration using the Earth's motion from
 * the Himmel's Bahnen, then the frame rotation.
 */
#include "ephem/sterne.h"

#include <cstddef>

#include "ephem/rahmen.h"
#include "ephem/zeit.h"
#include "sky/sternzeit.h"

namespace velmora::ephem {

namespace {
struct Sterndaten {
  const char* Name;
  double Rektaszension;  // J2000, degrees
  double Deklination;    // J2000, degrees
  double EigenRa;        // proper motion, mas a year, μα·cos δ
  double EigenDe;        // mas a year
};

// Hipparcos (van Leeuwen 2007).
constexpr std::array<Sterndaten, 5> kDaten = {{
    {"Aldebaran", 68.98016279, 16.50930235, 63.45, -188.94},
    {"Regulus", 152.09296244, 11.96720878, -248.73, 5.59},
    {"Spica", 201.29824736, -11.16131949, -42.35, -30.67},
    {"Antares", 247.35191542, -26.43200261, -12.11, -23.30},
    {"Plejaden", 56.87115240, 24.10513618, 19.34, -43.67},
}};

// The enum value is the row index, so kDaten must keep the order of Stern; at() throws beyond the
// table.
const Sterndaten& Daten(Stern s) { return kDaten.at(static_cast<std::size_t>(s)); }
}  // namespace

const char* Name(Stern s) { return Daten(s).Name; }

Vektor ScheinbarerOrt(const Himmel& himmel, Stern s, double jdUt) {
  const Sterndaten& d = Daten(s);
  const double tt = TtVon(jdUt);
  const double jahre = (tt - kJ2000) / 365.25;
  const double mas = kBogensekunde / 1000;
  const double de = (d.Deklination * kGrad) + d.EigenDe * mas * jahre;
  // EigenRa contains the factor cos δ, hence the division: Aldebaran's 63.45 mas become about 66.2
  // mas of right ascension a year.
  const double ra = (d.Rektaszension * kGrad) + d.EigenRa * mas * jahre / std::cos(de);
  const Vektor ekliptik = AequatorZuEkliptik2000() * Richtung(ra, de);
  const Bahnen& bahnen = himmel.Bahn();
  const Vektor scheinbar =
      MitAberration(ekliptik, [&bahnen](double t) { return bahnen.Erde(t); }, tt);
  const Vektor v = RahmenZu(tt).ZuWahremAequator * scheinbar;
  // Rotation keeps the length, so any change from the aberration step is divided out here.
  return v * (1 / v.Betrag());
}

}  // namespace velmora::ephem
