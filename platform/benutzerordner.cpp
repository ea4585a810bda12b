/*
 * Derives a folder path from the environment without touching the disk.
 */
#include "platform/benutzerordner.h"

#include <cstdlib>

namespace velmora {

std::filesystem::path XdgOrdner(const char* variable, const char* vorgabe) {
  const char* wert = std::getenv(variable);
  if (wert && *wert == '/') return wert;
  const char* heim = std::getenv("HOME");
  // An empty HOME would leave the path relative.
  return std::filesystem::path(heim && *heim ? heim : "/") / vorgabe;
}

}  // namespace velmora
