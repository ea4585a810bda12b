#include "sky/text1252.h"

namespace velmora {

namespace {
// Unicode of the bytes 0x80–0x9F; the five unassigned ones keep their code.
constexpr char16_t kC1[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void Utf8Anhaengen(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The byte of a character outside ASCII, or nothing; the unassigned bytes' codes are C1
// control characters, which no text of ours holds.
std::optional<char> Byte(char32_t c) {
  if (c >= 0xA0 && c <= 0xFF) return static_cast<char>(c);
  if (c < 0xA0) return std::nullopt;
  for (int i = 0; i < 32; ++i)
    if (kC1[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// The character of the UTF-8 sequence at text[i] and its length; nothing for a sequence that
// is broken, overlong or beyond three bytes (no character of the code page needs four).
std::optional<std::pair<char32_t, std::size_t>> Utf8Zeichen(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return std::pair<char32_t, std::size_t>{b, 1};
  const std::size_t laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (laenge == 0 || laenge == 4 || i + laenge > text.size()) return std::nullopt;
  char32_t c = b & (laenge == 2 ? 0x1F : 0x0F);
  for (std::size_t k = 1; k < laenge; ++k) {
    const auto f = static_cast<unsigned char>(text[i + k]);
    if ((f & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (f & 0x3F);
  }
  if (c < (laenge == 2 ? 0x80u : 0x800u)) return std::nullopt;
  return std::pair<char32_t, std::size_t>{c, laenge};
}
}  // namespace

std::string Windows1252ZuUtf8(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    Utf8Anhaengen(s, b >= 0x80 && b < 0xA0 ? kC1[b - 0x80] : b);
  }
  return s;
}

bool InWindows1252(char32_t zeichen) {
  return (zeichen >= 0x20 && zeichen < 0x7F) || Byte(zeichen).has_value();
}

std::optional<std::string> Utf8ZuWindows1252(std::string_view utf8) {
  std::string ergebnis;
  ergebnis.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto zeichen = Utf8Zeichen(utf8, i);
    if (!zeichen || !InWindows1252(zeichen->first)) return std::nullopt;
    ergebnis += zeichen->first < 0x80 ? static_cast<char>(zeichen->first) : *Byte(zeichen->first);
    i += zeichen->second;
  }
  return ergebnis;
}

}  // namespace velmora
