#include "import/text.h"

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

std::string FeldFuerMeldung(std::string_view text) {
  constexpr std::size_t kHoechstens = 40;
  std::string roh;
  for (std::size_t i = 0; i < text.size() && i < kHoechstens; ++i)
    roh += static_cast<unsigned char>(text[i]) < 32 || text[i] == 0x7F ? '?' : text[i];
  std::string s = Windows1252ZuUtf8(roh);
  if (text.size() > kHoechstens) s += "…";
  return s;
}

}  // namespace velmora
