// The towns the site dialog offers: about 150 in Germany, Austria, Switzerland and the
// neighbouring countries, with coordinates to 0.01° and the height of the town centre in metres
// (public gazetteer values). Names in German where there is a common German one; every name
// is in Windows-1252, the code of the year file.
#pragma once

#include <span>

namespace velmora {

struct Stadt {
  const char* Name;  // UTF-8
  const char* Land;  // the international vehicle code: D, A, CH, ...
  double Breite;     // degrees, north positive
  double Laenge;     // degrees, east positive
  int Hoehe;         // metres
};

std::span<const Stadt> Ortsliste();

}  // namespace velmora
