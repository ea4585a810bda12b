#include "import/dateiinhalt.h"

#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

namespace velmora {

Dateiinhalt::Dateiinhalt(const std::filesystem::path& datei) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) return;
  std::ifstream in(datei, std::ios::binary);
  if (!in.is_open()) return;
  // Room for the size the file had a moment ago and one byte more, to see it end there.
  const auto groesse = std::filesystem::file_size(datei, fehler);
  try {
    Lesen(in, fehler ? 4096 : static_cast<std::size_t>(groesse) + 1);
  } catch (const std::bad_alloc&) {
    // A file larger than the memory is no year file; it counts as unreadable.
    bytes_.reset();
    groesse_ = 0;
    return;
  }
  // A read error ends the bytes there, as the end of the file would.
  offen_ = true;
}

void Dateiinhalt::Lesen(std::istream& in, std::size_t platz) {
  // The buffer is not cleared first: the file overwrites it. A file that has grown meanwhile is
  // read on in larger pieces.
  bytes_ = std::make_unique_for_overwrite<char[]>(platz);
  for (;;) {
    in.read(bytes_.get() + groesse_, static_cast<std::streamsize>(platz - groesse_));
    groesse_ += static_cast<std::size_t>(in.gcount());
    if (groesse_ < platz) break;
    auto groesser = std::make_unique_for_overwrite<char[]>(platz * 2);
    std::memcpy(groesser.get(), bytes_.get(), groesse_);
    bytes_ = std::move(groesser);
    platz *= 2;
  }
}

}  // namespace velmora
