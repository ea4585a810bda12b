// GrsAngabe: where the Great Red Spot stands, as observers report it: its System II longitude on
// a day and its drift. One text form, LAENGE@JJJJ-MM-TT[+DRIFT] (26@2022-11-01+2.0), is what
// velmora-ephem's --grs takes and line 2 of a year file records; the settings file and the site
// dialog hold the three parts apart. Every form is read and written here, and nowhere else.
#pragma once

#include <string>
#include <string_view>

#include "platform/fehler.h"

namespace velmora {

struct GrsAngabe {
  double Laenge = 26;  // degrees System II, 0..360
  int Jahr = 2022;     // the day of the measurement
  int Monat = 11;
  int Tag = 1;
  double DriftProMonat = 2.0;  // degrees per month (30.44 days), positive toward larger longitudes
  bool operator==(const GrsAngabe&) const = default;
};

// The Great Red Spot unless the user says otherwise: System II longitude 26° on 1 November 2022
// (JUPOS) drifting 2.0° a month. Observers should give a current value.
inline constexpr GrsAngabe kGrsVorgabe{};
// The largest drift taken, in degrees a month either way: the spot has drifted a few degrees a
// month at most, so a larger figure is a typing error.
inline constexpr double kGrsDriftGrenze = 10.0;

// The whole setting: "26@2022-11-01+2.0" (the drift always with its sign and a decimal).
std::string GrsText(const GrsAngabe& grs);
// LAENGE@JJJJ-MM-TT[+DRIFT]: a longitude of 0 to 360, a real calendar date and a drift within
// kGrsDriftGrenze with its sign (none: the spot stays put), numbers with point or comma; anything
// else is refused with a German text.
Ergebnis<GrsAngabe> GrsLesen(std::string_view text);
// The same refusal for a setting made some other way (a program's own value).
Ergebnis<> GrsPruefen(const GrsAngabe& grs);

// The three parts, as the settings file's group GRF and the site dialog's fields hold them:
// "26", "2022-11-01", "2.0" (the drift signed only when negative).
enum class GrsTeil { Laenge, Datum, Drift };
std::string GrsTeilText(GrsTeil teil, const GrsAngabe& grs);
// Reads one part into `grs`, or leaves `grs` as it is and says in German what is wrong with it.
Ergebnis<> GrsTeilLesen(GrsTeil teil, std::string_view text, GrsAngabe& grs);

}  // namespace velmora
