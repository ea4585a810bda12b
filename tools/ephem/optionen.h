// The command line of velmora-ephem.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ephem/jahr_erzeugen.h"
#include "platform/befehlszeile.h"
#include "platform/fehler.h"

namespace velmora::ephem {

struct EphemOptionen {
  Auftrag Angaben;  // the name and --grs as given
  std::filesystem::path Ausgabe;
  bool Ueberschreiben = false;
  bool Hilfe = false;    // --help: show the help and do nothing else
  bool Version = false;  // --version
};

// The options of velmora-ephem, for the parser and --help alike.
const Programmtext& EphemProgramm();

// The options, or the German reason why the arguments are refused.
Ergebnis<EphemOptionen> OptionenLesen(const std::vector<std::string>& argumente);

}  // namespace velmora::ephem
