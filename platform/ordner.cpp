#include "platform/ordner.h"

#include <cerrno>
#include <system_error>

#include "platform/systemgrund.h"

namespace velmora {

Ergebnis<> OrdnerAnlegen(const std::filesystem::path& ordner, std::string_view bezeichnung) {
  std::error_code e;
  if (std::filesystem::is_directory(ordner, e)) return {};
  std::filesystem::create_directories(ordner, e);
  if (!e) return {};
  // A file where a folder of the path should be comes back as EEXIST; it is a path through a
  // file all the same.
  const int nummer = e.value() == EEXIST ? ENOTDIR : e.value();
  return Fehler{std::string(bezeichnung) + " „" + ordner.string() + "“ kann nicht angelegt werden: " +
                Systemgrund(nummer) + "."};
}

}  // namespace velmora
