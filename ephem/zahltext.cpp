#include "ephem/zahltext.h"

#include <charconv>
#include <cmath>

namespace velmora::ephem {

std::optional<double> ZahlVon(std::string_view text) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size() ||
      !std::isfinite(wert))
    return std::nullopt;
  return wert;
}

std::optional<double> ZahlIn(std::string_view text, double min, double max) {
  const auto z = ZahlVon(text);
  if (!z || *z < min || *z > max) return std::nullopt;
  return z;
}

std::string Kurz(double wert) {
  char puffer[32];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}

}  // namespace velmora::ephem
