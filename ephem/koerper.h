// The ten bodies of the year file, in the order of its sections.
#pragma once

#include <array>
#include <string_view>

#include "sky/objekte.h"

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

// The charted object of a body other than the Sun: the bodies follow the Sun in the objects' order.
constexpr velmora::Objekt ObjektVon(Koerper k) { return static_cast<velmora::Objekt>(Index(k) - 1); }
static_assert(std::string_view(velmora::Marker(ObjektVon(Koerper::Mond))) == "-MOND-" &&
              std::string_view(velmora::Marker(ObjektVon(Koerper::Pluto))) == "-PLUTO-");
// The body of a charted object from the Moon to Pluto, the inverse of ObjektVon.
constexpr Koerper KoerperVon(velmora::Objekt o) { return static_cast<Koerper>(static_cast<int>(o) + 1); }
static_assert(KoerperVon(ObjektVon(Koerper::Jupiter)) == Koerper::Jupiter);

// Section marker of the year file, e.g. "-MERKUR-".
inline const char* Marker(Koerper k) {
  return k == Koerper::Sonne ? "-SONNE-" : velmora::Marker(ObjektVon(k));
}

}  // namespace velmora::ephem
