#include "ephem/zahltext.h"

#include <charconv>
#include <cstdio>

namespace velmora::ephem {

std::string Kurz(double wert) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}

std::string MitKomma(double wert, int stellen) {
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "%.*f", stellen, wert);
  std::string text(puffer);
  for (char& c : text)
    if (c == '.') c = ',';
  // A small negative value rounded to zero is written without its sign.
  if (text.front() == '-' && text.find_first_not_of("-0,") == std::string::npos) text.erase(0, 1);
  return text;
}

}  // namespace velmora::ephem
