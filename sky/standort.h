// The observing site: where the year file's times were computed and where the own objects'
// tables, the small bodies' places and the sky's events are computed for.
#pragma once

#include <string>

namespace velmora {

struct Standort {
  double Breite = 0;  // geodetic latitude, degrees, north positive
  double Laenge = 0;  // degrees, east positive
  double Hoehe = 0;   // metres above sea level
  std::string Name;   // free text, UTF-8 (the window's settings: Windows-1252 letters)
};

}  // namespace velmora
