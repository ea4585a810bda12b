// The German words for why the operating system refused to create, open or write a file.
#pragma once

#include <string>

namespace velmora {

// For an errno value: "der Ordner fehlt", "keine Schreibberechtigung", "der Datenträger ist
// voll" …; a cause without words of its own keeps its number.
std::string Systemgrund(int fehlernummer);

}  // namespace velmora
