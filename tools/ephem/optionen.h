// The command line of velmora-ephem.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fehler.h"
#include "tools/ephem/horizont.h"
#include "tools/ephem/jupiter.h"

namespace velmora::ephem {

// The Great Red Spot unless --grs says otherwise: System II longitude 26° on 1 November 2022
// (JUPOS) drifting 2.0° a month. Observers should give a current value.
inline constexpr const char* kGrsVorgabe = "26@2022-11-01+2.0";
// The largest drift --grs takes, in degrees a month either way.
inline constexpr double kGrsDriftGrenze = 10.0;

struct EphemOptionen {
  int Jahr = 0;
  Standort Ort;          // Name as given (UTF-8)
  std::string Name1252;  // the same in Windows-1252, for the file
  GrsAngabe Grs;
  std::string GrsText;  // as given, for line 2 of the file
  std::filesystem::path Ausgabe;
  bool Ueberschreiben = false;
};

inline constexpr const char* kEphemAufruf =
    "Aufruf: velmora-ephem --year JJJJ --lat GRAD --lon GRAD [--height M] [--name TEXT]\n"
    "                      [--grs LAENGE@JJJJ-MM-TT[+DRIFT]] [--out DATEI] [--force]\n";

// The options, or the German reason why the arguments are refused.
Ergebnis<EphemOptionen> OptionenLesen(const std::vector<std::string>& argumente);

// Line 2 of the year file: the tool and its settings, the same for the same arguments.
std::string Einstellungszeile(const EphemOptionen& o);

}  // namespace velmora::ephem
