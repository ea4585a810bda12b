/*
 * Prepares file text for display, cutting it before the conversion to UTF-8 so that no multi-byte
 * character is split.
 */
#include "import/text.h"

#include "sky/text1252.h"

namespace velmora {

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
