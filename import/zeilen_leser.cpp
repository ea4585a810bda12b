#include "import/zeilen_leser.h"

#include <cstring>
#include <system_error>

namespace velmora {

namespace {
constexpr std::size_t kBlock = 64 * 1024;
}

ZeilenLeser::ZeilenLeser(const std::filesystem::path& datei) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return;
  in_.open(datei, std::ios::binary);
  offen_ = in_.is_open();
  if (!offen_) return;
  dateiEnde_ = false;
  puffer_.resize(kBlock);
  Nachladen();
}

bool ZeilenLeser::Nachladen() {
  if (dateiEnde_) return false;
  const std::size_t rest = ende_ - anfang_;
  if (anfang_ > 0) std::memmove(puffer_.data(), puffer_.data() + anfang_, rest);
  anfang_ = 0;
  ende_ = rest;
  if (ende_ == puffer_.size()) puffer_.resize(puffer_.size() * 2);
  in_.read(puffer_.data() + ende_, static_cast<std::streamsize>(puffer_.size() - ende_));
  const auto gelesen = static_cast<std::size_t>(in_.gcount());
  ende_ += gelesen;
  if (gelesen == 0) dateiEnde_ = true;
  return gelesen > 0;
}

std::string_view ZeilenLeser::Lies() {
  if (Eof()) return {};
  // Offsets from anfang_, which Nachladen moves.
  std::size_t laenge = 0;  // of the line without its LF
  std::size_t gesucht = 0;
  for (;;) {
    const char* start = puffer_.data() + anfang_;
    if (const void* lf = std::memchr(start + gesucht, '\n', ende_ - anfang_ - gesucht)) {
      laenge = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
      break;
    }
    gesucht = ende_ - anfang_;
    if (!Nachladen()) {
      laenge = gesucht;
      break;
    }
  }
  std::size_t weiter = laenge < ende_ - anfang_ ? laenge + 1 : laenge;  // past the LF
  if (weiter == ende_ - anfang_) Nachladen();
  std::string_view zeile(puffer_.data() + anfang_, laenge);
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  anfang_ += weiter;
  ++zeile_;
  return zeile;
}

}  // namespace velmora
