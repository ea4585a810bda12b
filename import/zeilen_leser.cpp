#include "import/zeilen_leser.h"

#include <system_error>

namespace velmora {

ZeilenLeser::ZeilenLeser(const std::filesystem::path& datei) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return;
  in_.open(datei, std::ios::binary);
  offen_ = in_.is_open();
}

bool ZeilenLeser::Eof() {
  return !offen_ || in_.peek() == std::char_traits<char>::eof();
}

std::string ZeilenLeser::Lies() {
  std::string zeile;
  if (Eof()) return zeile;
  std::getline(in_, zeile);
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  ++zeile_;
  return zeile;
}

}  // namespace velmora
