/*
 * Turns a double into locale-independent text with std::to_chars; an error there yields an empty
 * string.
 */
#include "ephem/zahltext.h"

#include <charconv>

namespace velmora::ephem {

std::string Kurz(double wert) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}

}  // namespace velmora::ephem
