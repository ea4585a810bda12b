// Reading UTF-8 text one character at a time, for measuring and drawing labels.
#pragma once

#include <string_view>

namespace velmora {

inline constexpr char32_t kErsatzzeichen = 0xFFFD;

// Removes the first character from a non-empty `text` and returns it. A malformed, overlong or
// truncated sequence removes one byte and gives kErsatzzeichen, so bad text still advances.
constexpr char32_t NaechstesZeichen(std::string_view& text) {
  const auto b0 = static_cast<unsigned char>(text[0]);
  std::size_t laenge = 0;
  char32_t c = 0;
  char32_t mindestens = 0;
  if (b0 < 0x80) {
    text.remove_prefix(1);
    return b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    laenge = 2, c = b0 & 0x1Fu, mindestens = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    laenge = 3, c = b0 & 0x0Fu, mindestens = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    laenge = 4, c = b0 & 0x07u, mindestens = 0x10000;
  }
  bool gut = laenge > 0 && text.size() >= laenge;
  for (std::size_t i = 1; gut && i < laenge; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    gut = (b & 0xC0) == 0x80;
    c = (c << 6) | (b & 0x3Fu);
  }
  gut = gut && c >= mindestens && c <= 0x10FFFF && (c < 0xD800 || c >= 0xE000);
  text.remove_prefix(gut ? laenge : 1);
  return gut ? c : kErsatzzeichen;
}

}  // namespace velmora
