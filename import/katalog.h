// The catalogue of own objects, OBJEKTE.TXT: groups of three lines (name, right ascension,
// declination) up to the end of the file, taken as they stand.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fehler.h"

namespace velmora {

struct KatalogEintrag {
  std::string Name;         // UTF-8
  std::string Rektaszension;
  std::string Deklination;
};

// The entries of the catalogue, or a Fehler when the file cannot be opened. The end of the file
// is tested only before a group's first line; missing lines of a last group are empty.
Ergebnis<std::vector<KatalogEintrag>> LiesKatalog(const std::filesystem::path& datei);

}  // namespace velmora
