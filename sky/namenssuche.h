// Finding an entry of a list of names (a catalogue, a file of orbital elements) by what a user
// types: the whole name or a part of it that only one name holds, without regard to case and
// blanks ("m 42" finds "M42 Orionnebel", "ceres" finds "(1) Ceres").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Lower case without blanks: the form in which names are compared.
std::string Namensform(std::string_view text);

struct Namenstreffer {
  std::optional<std::size_t> Treffer;   // the index of the one name meant
  std::vector<std::size_t> Kandidaten;  // without one: every name holding the part, in list order
  std::optional<std::size_t> Naechster;  // without any: the name nearest to what was typed, if near
};

// A whole name wins over parts (the first of equal names); a part held by one name finds it.
// The nearest name holds a part fewest letters away from what was typed (the first of equals),
// at most half as many letters as were typed; none is near in an empty list.
Namenstreffer NamenSuchen(const std::vector<std::string_view>& namen, std::string_view gesucht);

// Why a search found no one name, in German: "„m“ passt <wo> auf mehrere Einträge: „M 31“,
// „M 42“. Bitte genauer angeben." or "<was> „Ceras“ steht nicht <wo>. Gemeint: „(1) Ceres“?",
// `was` such as "Das Objekt", `wo` such as "im Katalog OBJEKTE.TXT"; at most ten candidates are
// named.
std::string NichtEindeutig(const Namenstreffer& treffer, const std::vector<std::string_view>& namen,
                           std::string_view gesucht, std::string_view was, std::string_view wo);

}  // namespace velmora
