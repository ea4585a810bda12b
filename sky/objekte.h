// The object table: every object the program charts, in the order of the object list (the Moon,
// Mercury to Pluto, the overview of all planets, an own object), with its list number, German
// name, year-file section and the traits that the reader, the layers and the events go by. The
// kinds of object (app/objekte/) stand on its rows; nothing else names an object.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmora {

enum class Objekt : int { Erdmond, Merkur, Venus, Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, Alle, Eigenes };

// What the layers, the reader and the events need to know of an object besides its rows: plain
// data, so that none of them asks which object it is.
struct Merkmale {
  // The Moon: its values stand in the Moon's table, drawn on the Moon's own scales.
  bool Mondwerte = false;
  // Mercury and Venus: inferior and superior conjunction, greatest elongations and brilliancy,
  // never in opposition.
  bool Innen = false;
  // Saturn: the rings' diameter is drawn beside the globe's.
  bool Ringe = false;
  // Jupiter: the year file holds its moons' events and the Red Spot's transits after its rows,
  // and the month view draws them.
  bool JupiterMonde = false;
  // In the overview: its illuminated fraction has a curve (the outer planets stay nearly full).
  bool Phasenkurve = false;
  // A comet or minor planet: its table has no diameter, so that chart stays empty with a note.
  bool OhneDurchmesser = false;
  // An own object with fixed coordinates (a star, cluster, nebula or galaxy): its table has its
  // times and its elongation from the Sun but no brightness, diameter, phase or distance, so
  // those charts stay empty with a note.
  bool FesterOrt = false;
};

struct Objektangabe {
  velmora::Objekt Objekt;
  // Its number in the object list, as the window's list, the settings and velmora-render's
  // --object count it; fixed here, not by the enum's order.
  int Nummer;
  const char* Name;    // German, as the object list shows it; the own object shows its own name
  const char* Marker;  // its section of the year file; none for the overview and the own object
  velmora::Merkmale Merkmale{};
  // One of the overview's lines and curves, in this colour (0xFFRRGGBB, apart from each other,
  // from the blue twilight and the Moon's yellow shade). Pluto is left out: at magnitude 14 it
  // is no target for the eye or a small telescope, and its line would only crowd the chart.
  bool InUebersicht = false;
  std::uint32_t Farbe = 0;
  // The own object's entry: made from what the user gives (app/objekte/auswahl.h), not by --object.
  bool Eigenes = false;
};

// The Moon's section, which the Moon's reader finds without asking for the Moon's row.
inline constexpr const char* kMondMarker = "-MOND-";

inline constexpr std::array<Objektangabe, 11> kObjekte = {{
    {Objekt::Erdmond, 0, "Erdmond", kMondMarker, {.Mondwerte = true}},
    {Objekt::Merkur, 1, "Merkur", "-MERKUR-", {.Innen = true, .Phasenkurve = true}, true, 0xFF009696},
    {Objekt::Venus, 2, "Venus", "-VENUS-", {.Innen = true, .Phasenkurve = true}, true, 0xFFDC00AA},
    {Objekt::Mars, 3, "Mars", "-MARS-", {.Phasenkurve = true}, true, 0xFFDC0000},
    {Objekt::Jupiter, 4, "Jupiter", "-JUPITER-", {.JupiterMonde = true}, true, 0xFFA05000},
    {Objekt::Saturn, 5, "Saturn", "-SATURN-", {.Ringe = true}, true, 0xFF008000},
    {Objekt::Uranus, 6, "Uranus", "-URANUS-", {}, true, 0xFF0000AA},
    {Objekt::Neptun, 7, "Neptun", "-NEPTUN-", {}, true, 0xFF7800C8},
    {Objekt::Pluto, 8, "Pluto", "-PLUTO-"},
    {Objekt::Alle, 9, "Alle Planeten", nullptr},
    {Objekt::Eigenes, 10, "Objekt", nullptr, {}, false, 0, true},
}};

constexpr const Objektangabe& AngabeVon(Objekt o) {
  for (const Objektangabe& a : kObjekte)
    if (a.Objekt == o) return a;
  return kObjekte.back();
}
constexpr const char* Name(Objekt o) { return AngabeVon(o).Name; }
constexpr const char* Marker(Objekt o) { return AngabeVon(o).Marker; }

// The list number and back: the only conversions between the two.
constexpr int Nummer(Objekt o) { return AngabeVon(o).Nummer; }
constexpr std::optional<Objekt> ObjektVonNummer(int nummer) {
  for (const Objektangabe& a : kObjekte)
    if (a.Nummer == nummer) return a.Objekt;
  return std::nullopt;
}

// The numbers of the list's first and last entry, and of the last fixed one, which is the last
// that velmora-render's --object takes (the own object comes with --own or --body).
inline constexpr int kErsteNummer = [] {
  int n = kObjekte.front().Nummer;
  for (const Objektangabe& a : kObjekte) n = a.Nummer < n ? a.Nummer : n;
  return n;
}();
inline constexpr int kLetzteNummer = [] {
  int n = kErsteNummer;
  for (const Objektangabe& a : kObjekte) n = a.Nummer > n ? a.Nummer : n;
  return n;
}();
inline constexpr int kLetzteFesteNummer = [] {
  int n = kErsteNummer;
  for (const Objektangabe& a : kObjekte) n = !a.Eigenes && a.Nummer > n ? a.Nummer : n;
  return n;
}();

}  // namespace velmora
