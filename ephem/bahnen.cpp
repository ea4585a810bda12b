#include "ephem/bahnen.h"

#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "platform/vertrag.h"

namespace velmora::ephem {

namespace {
using Theorie = void (*)(double, ln_helio_posn*);

// libnova's theories keep their last result in static variables, unguarded, and the window may
// make a year file, its sky's year and its events' true moments at the same time: each theory
// is taken by one thread at a time, through a lock of its own, so that a year file's two threads
// still run different theories side by side.
template <Theorie F>
void Gesperrt(double jdTt, ln_helio_posn* p) {
  static std::mutex sperre;
  const std::lock_guard halten(sperre);
  F(jdTt, p);
}

// Node spacing in days: the interpolation error stays below 10 km (Mercury on two days; the
// Earth, which wobbles around the Earth–Moon barycentre every 27 days, needs two as well).
struct Planetentheorie {
  Theorie Funktion;
  double Schritt;
};

Planetentheorie TheorieVon(Koerper k) {
  switch (k) {
    case Koerper::Merkur:
      return {Gesperrt<ln_get_mercury_helio_coords>, 2};
    case Koerper::Venus:
      return {Gesperrt<ln_get_venus_helio_coords>, 8};
    case Koerper::Mars:
      return {Gesperrt<ln_get_mars_helio_coords>, 8};
    case Koerper::Jupiter:
      return {Gesperrt<ln_get_jupiter_helio_coords>, 8};
    case Koerper::Saturn:
      return {Gesperrt<ln_get_saturn_helio_coords>, 8};
    case Koerper::Uranus:
      return {Gesperrt<ln_get_uranus_helio_coords>, 8};
    case Koerper::Neptun:
      return {Gesperrt<ln_get_neptune_helio_coords>, 8};
    case Koerper::Pluto:
      return {Gesperrt<ln_get_pluto_helio_coords>, 8};
    default:
      throw std::invalid_argument("kein Planet");
  }
}

Stuetztabelle Tabelle(Planetentheorie theorie, double vonTt, double bisTt, const Halt* halt) {
  return Stuetztabelle(
      vonTt, bisTt, theorie.Schritt,
      [f = theorie.Funktion](double t) {
        ln_helio_posn p;
        f(t, &p);
        return Richtung(p.L * kGrad, p.B * kGrad) * p.R;
      },
      halt);
}

// ELP terms below this relative size are left out: with all of them a call takes 6 ms, without
// them 0.25 ms, and the Moon moves by at most 0.6 km. On daily nodes it interpolates to 0.1 km.
constexpr double kElpGenauigkeit = 1e-7;

Vektor MondGeozentrisch(double jdTt) {
  static std::mutex sperre;  // as for the planets (Gesperrt)
  ln_rect_posn p;
  const std::lock_guard halten(sperre);
  ln_get_lunar_geo_posn(jdTt, &p, kElpGenauigkeit);
  return Vektor{p.X, p.Y, p.Z} * (1 / kKmProAe);
}

// Shares of a whole year's work, measured (see bench/ephem).
constexpr double kAnteilMond = 0.093, kAnteilErde = 0.032, kAnteilPlanet = 0.022;
}  // namespace

std::vector<Koerper> AlleKoerper() {
  std::vector<Koerper> alle{Koerper::Mond};
  alle.insert(alle.end(), kPlaneten.begin(), kPlaneten.end());
  return alle;
}

Stuetztabelle Erdbahn(double vonTt, double bisTt, const Halt* halt) {
  return Tabelle({Gesperrt<ln_get_earth_helio_coords>, 2}, vonTt, bisTt, halt);
}

Bahnen::Bahnen(double vonTt, double bisTt) {
  Arbeitsteilung teilung(1);
  *this = Bahnen(vonTt, bisTt, teilung);
}

Bahnen::Bahnen(double vonTt, double bisTt, Arbeitsteilung& teilung, const std::vector<Koerper>& koerper)
    : planeten_(kPlaneten.size()) {
  const Halt* halt = teilung.Abbruch();
  const auto gewollt = [&koerper](Koerper k) {
    return std::find(koerper.begin(), koerper.end(), k) != koerper.end();
  };
  std::vector<Arbeit> arbeiten{{"Bahn der Erde", kAnteilErde, [&] { erde_ = Erdbahn(vonTt, bisTt, halt); }}};
  if (gewollt(Koerper::Mond))
    arbeiten.push_back({"Bahn des Mondes", kAnteilMond,
                        [&] { mond_ = Stuetztabelle(vonTt, bisTt, 1, MondGeozentrisch, halt); }});
  for (std::size_t i = 0; i < kPlaneten.size(); ++i)
    if (gewollt(kPlaneten[i]))
      arbeiten.push_back({"Bahnen der Planeten", kAnteilPlanet, [&, i] {
                            planeten_[i] = Tabelle(TheorieVon(kPlaneten[i]), vonTt, bisTt, halt);
                          }});
  teilung.Ausfuehren(std::move(arbeiten));
}

Vektor Bahnen::Planet(Koerper k, double jdTt) const {
  const Stuetztabelle& bahn = planeten_.at(static_cast<std::size_t>(Index(k) - Index(Koerper::Merkur)));
  if (bahn.Leer()) Vertragsbruch("Bahnen: Planet nicht berechnet");
  return bahn.Wert(jdTt);
}

Vektor Bahnen::Mond(double jdTt) const {
  if (mond_.Leer()) Vertragsbruch("Bahnen: Mond nicht berechnet");
  return mond_.Wert(jdTt);
}

}  // namespace velmora::ephem
