// The command line of velmora-ephem.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ephem/jahr_erzeugen.h"
#include "platform/fehler.h"

namespace velmora::ephem {

struct EphemOptionen {
  Auftrag Angaben;  // the name and --grs as given
  std::filesystem::path Ausgabe;
  bool Ueberschreiben = false;
};

inline constexpr const char* kEphemAufruf =
    "Aufruf: velmora-ephem --year JJJJ --lat GRAD --lon GRAD [--height M] [--name TEXT]\n"
    "                      [--grs LAENGE@JJJJ-MM-TT[+DRIFT]] [--out DATEI] [--force]\n";

// The options, or the German reason why the arguments are refused.
Ergebnis<EphemOptionen> OptionenLesen(const std::vector<std::string>& argumente);

}  // namespace velmora::ephem
