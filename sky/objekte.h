// The objects the program charts, by their index in the object list: 0 the Moon, 1..8 Mercury
// to Pluto, 9 an own object.
#pragma once

namespace velmora {

inline constexpr const char* kObjektNamen[] = {"Erdmond", "Merkur", "Venus",  "Mars", "Jupiter",
                                               "Saturn",  "Uranus", "Neptun", "Pluto"};
inline constexpr int kErdmond = 0;
inline constexpr int kJupiter = 4;
inline constexpr int kSaturn = 5;
inline constexpr int kEigenesObjekt = 9;

}  // namespace velmora
