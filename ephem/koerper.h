// The ten bodies of the year file, in the order of its sections.
#pragma once

#include <array>

namespace velmora::ephem {

enum class Koerper { Sonne, Mond, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto };

inline constexpr std::array<Koerper, 8> kPlaneten = {
    Koerper::Merkur, Koerper::Venus,  Koerper::Mars,   Koerper::Jupiter,
    Koerper::Saturn, Koerper::Uranus, Koerper::Neptun, Koerper::Pluto};

inline constexpr int Index(Koerper k) { return static_cast<int>(k); }

// German name, e.g. "Merkur".
inline const char* Name(Koerper k) {
  constexpr std::array<const char*, 10> kNamen = {"Sonne",   "Mond",   "Merkur", "Venus",  "Mars",
                                                  "Jupiter", "Saturn", "Uranus", "Neptun", "Pluto"};
  return kNamen.at(static_cast<std::size_t>(Index(k)));
}

// Section marker of the year file, e.g. "-MERKUR-".
inline const char* Marker(Koerper k) {
  constexpr std::array<const char*, 10> kMarker = {"-SONNE-",  "-MOND-",    "-MERKUR-", "-VENUS-",
                                                   "-MARS-",   "-JUPITER-", "-SATURN-", "-URANUS-",
                                                   "-NEPTUN-", "-PLUTO-"};
  return kMarker.at(static_cast<std::size_t>(Index(k)));
}

}  // namespace velmora::ephem
