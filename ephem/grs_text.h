// The Great Red Spot setting as people write it: LAENGE@JJJJ-MM-TT[+DRIFT], e.g. 26@2022-11-01+2.0,
// and where the spot stands by it. Needs no ephemeris, so that the window's read-out can name the
// longitude a year file was made with.
#pragma once

#include <optional>
#include <string_view>

#include "platform/fehler.h"

namespace velmora::ephem {

// Where the Great Red Spot is: its System II longitude at an epoch and its drift.
struct GrsAngabe {
  double Laenge = 0;         // degrees, System II
  double EpocheUt = 0;       // JD of the measurement
  double DriftProMonat = 0;  // degrees per month (30.44 days), positive toward larger longitudes
};
// The spot's System II longitude at jdUt by the setting's drift (not brought into 0..360).
double GrsLaenge(const GrsAngabe& grs, double jdUt);

// The Great Red Spot unless the user says otherwise: System II longitude 26° on 1 November 2022
// (JUPOS) drifting 2.0° a month. Observers should give a current value.
inline constexpr const char* kGrsVorgabe = "26@2022-11-01+2.0";
// The largest drift taken, in degrees a month either way.
inline constexpr double kGrsDriftGrenze = 10.0;

// Longitude 0..360, a real calendar date and a drift of at most kGrsDriftGrenze with its sign
// (none: the spot stays put); anything else is refused with a German text.
Ergebnis<GrsAngabe> GrsLesen(std::string_view text);

// The setting a year file was made with, read back from its line 2 as Einstellungszeile
// (jahr_erzeugen.h) writes it: the text after " --grs ". nullopt for a line without one, such as
// that of a file made by another program.
std::optional<GrsAngabe> GrsAusEinstellungszeile(std::string_view zeile);

}  // namespace velmora::ephem
