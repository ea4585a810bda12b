// Making a folder the program writes into, with the folders above it, and saying in German why
// it cannot be made.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/fehler.h"

namespace velmora {

// Makes `ordner` and the folders above it that are missing; a folder already there is fine.
// The Fehler reads "<bezeichnung> „<ordner>“ kann nicht angelegt werden: <Systemgrund>.", with
// `bezeichnung` such as "Der Ordner" or "Der Datenordner".
Ergebnis<> OrdnerAnlegen(const std::filesystem::path& ordner, std::string_view bezeichnung);

}  // namespace velmora
