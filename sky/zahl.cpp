/*
 * Turns typed text into a double by normalising a copy for from_chars, which must consume all of
 * it.
 */
#include "sky/zahl.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velmora {

std::string_view OhneRand(std::string_view text) {
  const auto anfang = text.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return {};
  return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

std::optional<double> DezimalzahlLesen(std::string_view text) {
  std::string t(OhneRand(text));
  // from_chars accepts a leading minus but no plus.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  for (char& c : t)
    if (c == ',') c = '.';
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, std::chars_format::fixed);
  // "1,234.5" leaves ".5" unread; "inf" and "nan" parse but are not finite.
  if (t.empty() || fehler != std::errc{} || ende != t.data() + t.size() || !std::isfinite(wert)) return std::nullopt;
  return wert;
}

}  // namespace velmora
