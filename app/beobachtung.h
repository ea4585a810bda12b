// Beobachtung: when an object of the year can be observed, not only whether it is up: above the
// effective horizon, the larger of a minimum altitude and the site's horizon profile at the
// object's azimuth (apparent altitudes, with the standard refraction as the rise and set times),
// while the sky is dark (the visibility chart's dark window, the ends of nautical twilight); and
// of that the time with the Moon below the horizon. The places come from the kinds' OrteIm.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "app/objekte/objektart.h"
#include "charts/beobachtungszeiten.h"
#include "platform/fehler.h"
#include "sky/horizontprofil.h"
#include "sky/standort.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora {

struct Beobachtungsbedingungen {
  double Mindesthoehe = 0;  // degrees of apparent altitude, 0..80
  Horizontprofil Profil;    // none: the mathematical horizon
  bool Mondfrei = false;    // the dark stretches only while the Moon is below the horizon
  // At these the visibility chart is drawn as it always was.
  bool Vorgabe() const { return Mindesthoehe == 0 && Profil.Leer() && !Mondfrei; }
  // The effective horizon at `azimut` (degrees).
  double HorizontBei(double azimut) const;
};

struct Zeitspanne {
  double VonUt = 0;  // JD (UT)
  double BisUt = 0;
};

struct Beobachtungsnacht {
  double Datum = 0;  // day number of the evening
  double NachtVonUt = 0, NachtBisUt = 0;  // sunset and the next sunrise, JD (UT)
  // From sunset to sunrise, in time order: above the effective horizon. Its stretches' ends
  // inside the night are the crossings.
  std::vector<Zeitspanne> UeberHorizont;
  // In time order, within the dark window; with Mondfrei asked only while the Moon is down.
  std::vector<Zeitspanne> Beobachtbar;
  std::vector<Zeitspanne> Mondfrei;  // the parts of Beobachtbar with the Moon below the horizon
  double Stunden() const;
  double MondfreiStunden() const;
};

// The year's nights at the site with the places of an object (each of its curves) and of the Moon
// sampled every three minutes from sunset to sunrise: the costly part, done once a year and
// object, after which any setting is a pass over the samples.
class Beobachtungsjahr {
 public:
  // The nights of the evenings zeitraum.JahrAnfang..JahrEnde, their dark windows from `sonne`.
  Beobachtungsjahr(const Objektart& art, const Standort& ort, const SonnenTabelle& sonne,
                   const Zeitraum& zeitraum);

  // One for each place of the kind (Objektart::OrteIm); none for the placeholder.
  std::size_t Kurven() const { return spuren_.size(); }
  // The nights of curve `kurve` (< Kurven()) under `bedingungen`, one for each evening.
  std::vector<Beobachtungsnacht> Naechte(std::size_t kurve, const Beobachtungsbedingungen& bedingungen) const;

  // Moments between two samples (days).
  static constexpr double kSchritt = 3.0 / 1440;

 private:
  struct Nacht {
    double Datum = 0;
    double DunkelVon = 0, DunkelBis = 0;  // the dark window, JD (UT); empty when not after
    std::size_t Erste = 0, Anzahl = 0;    // its samples
  };
  struct Spur {
    std::vector<float> Hoehe, Azimut;  // apparent altitude and azimuth of each sample, degrees
  };
  std::vector<Nacht> naechte_;
  std::vector<double> zeiten_;  // the samples' moments, JD (UT)
  std::vector<float> mond_;     // the Moon's upper limb, apparent altitude, degrees
  std::vector<Spur> spuren_;
};

// The nights as the visibility chart draws them: clock times (MEZ) of each night, the crossings
// being the ends of the stretches above the effective horizon inside the night.
std::vector<Nachtzeiten> Nachtzeitenliste(const std::vector<Beobachtungsnacht>& naechte);

// "Höhe 23°, Azimut 135° SO": the apparent altitude (with refraction) and the azimuth, from
// north through east, of the place `ort` (seen from `standort`, of date) at the UT moment `jdUt`,
// to the degree, with the nearest of the eight points of the compass.
std::string HoeheUndAzimut(const Himmelsort& ort, double jdUt, const Standort& standort);

// The same for the year file `datei` (the site its head names), or why its site is unknown.
Ergebnis<Beobachtungsjahr> BeobachtungsjahrDerDatei(const Objektart& art, const std::filesystem::path& datei,
                                                    const SonnenTabelle& sonne, const Zeitraum& zeitraum);

}  // namespace velmora
