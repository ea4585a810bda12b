#include "ephem/text1252.h"

#include <map>

#include "import/text.h"

namespace velmora::ephem {

std::optional<std::string> Utf8ZuWindows1252(std::string_view utf8) {
  // The inverse of the readers' own conversion, so that both always agree.
  std::map<std::string, char> kodierung;
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char byte = static_cast<char>(b);
    const std::string zeichen = Windows1252ZuUtf8(std::string_view(&byte, 1));
    // The five unassigned bytes come back as C1 control characters, which a name never holds.
    const bool steuerzeichen = static_cast<unsigned char>(zeichen[0]) == 0xC2 &&
                               static_cast<unsigned char>(zeichen[1]) < 0xA0;
    if (!steuerzeichen) kodierung.emplace(zeichen, byte);
  }
  std::string ergebnis;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F) return std::nullopt;
      ergebnis += static_cast<char>(b);
      ++i;
      continue;
    }
    const std::size_t laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (laenge == 0 || i + laenge > utf8.size()) return std::nullopt;
    const auto treffer = kodierung.find(std::string(utf8.substr(i, laenge)));
    if (treffer == kodierung.end()) return std::nullopt;
    ergebnis += treffer->second;
    i += laenge;
  }
  return ergebnis;
}

}  // namespace velmora::ephem
