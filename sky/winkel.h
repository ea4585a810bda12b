// Angles as people write them: the latitude and longitude of an observing site, typed into the
// site dialog or given to the tools. One reader for all, so that what one accepts the other does.
#pragma once

#include <string_view>

#include "platform/fehler.h"

namespace velmora {

enum class Achse { Breite, Laenge };

// The largest latitude or longitude either way, in degrees.
constexpr double WinkelGrenze(Achse achse) { return achse == Achse::Breite ? 90 : 180; }

// Degrees, north and east positive, from
//   a decimal with point or comma and an optional sign: "52.52", "52,52", "-13.4";
//   degrees, minutes and seconds, each a number followed by its mark: ° (or º), ′ or ', ″ or ":
//     "52°31'", "52° 31′ 12″", "13°24,5'";
//   either form with a hemisphere letter before or after it: N or S for a latitude, O (Ost), E
//     or W for a longitude, in either case: "52°31' N", "W 3.2". S and W count negative.
// A latitude lies within ±90°, a longitude within ±180°. Otherwise a Fehler says in German what
// is wrong (the caller names the field or option and the text).
Ergebnis<double> WinkelLesen(std::string_view text, Achse achse);

}  // namespace velmora
