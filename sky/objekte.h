// The objects the program charts, in the order of the object list: the Moon, Mercury to Pluto,
// the overview of all planets and an own object. Their German names and year-file section markers stand in one table that
// the reader, the generator, the events, the read-out and the tools share.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace velmora {

enum class Objekt : int { Erdmond, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Alle, Eigenes };

// The object's number: its place in the object list (0..10), as the window's list, the settings
// and velmora-render's --object count it. Everything else carries the Objekt itself; these two
// are the only conversions.
constexpr int Nummer(Objekt o) { return static_cast<int>(o); }
constexpr std::optional<Objekt> ObjektVonNummer(int nummer) {
  if (nummer < Nummer(Objekt::Erdmond) || nummer > Nummer(Objekt::Eigenes)) return std::nullopt;
  return static_cast<Objekt>(nummer);
}

struct Objektangabe {
  const char* Name;    // German, as the object list shows it; the own object shows its own name
  const char* Marker;  // its section of the year file; none for the overview and the own object
};

inline constexpr std::array<Objektangabe, 11> kObjekte = {{{"Erdmond", "-MOND-"},
                                                           {"Merkur", "-MERKUR-"},
                                                           {"Venus", "-VENUS-"},
                                                           {"Mars", "-MARS-"},
                                                           {"Jupiter", "-JUPITER-"},
                                                           {"Saturn", "-SATURN-"},
                                                           {"Uranus", "-URANUS-"},
                                                           {"Neptun", "-NEPTUN-"},
                                                           {"Pluto", "-PLUTO-"},
                                                           {"Alle Planeten", nullptr},
                                                           {"Objekt", nullptr}}};

constexpr const char* Name(Objekt o) { return kObjekte[static_cast<std::size_t>(Nummer(o))].Name; }
constexpr const char* Marker(Objekt o) { return kObjekte[static_cast<std::size_t>(Nummer(o))].Marker; }

// Mercury to Pluto: the objects with a planet section of their own.
constexpr bool IstPlanet(Objekt o) { return o >= Objekt::Merkur && o <= Objekt::Pluto; }

// The planets of the overview "Alle Planeten", in its order. Pluto is left out: at magnitude 14
// it is no target for the eye or a small telescope, and its line would only crowd the chart.
inline constexpr int kAnzahlUebersicht = 7;
inline constexpr std::array<Objekt, kAnzahlUebersicht> kUebersichtPlaneten = {
    Objekt::Merkur, Objekt::Venus,  Objekt::Mars,  Objekt::Jupiter,
    Objekt::Saturn, Objekt::Uranus, Objekt::Neptun};

}  // namespace velmora
