// The year file's head after its version line: line 2 names the program and the settings it was
// made with, e.g.
//   velmora-ephem --year 2026 --lat 52.52 --lon 13.4 --height 34 --name "Berlin" --grs 26@2022-11-01+2.0
// (another program writes its own name there), and line 3 is the location line,
// "Berlin (52°31' N, 13°24' O, 34 m)", which LiesDaemmerung hands over in UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "import/jahresdatei.h"
#include "platform/fehler.h"
#include "sky/grs_angabe.h"
#include "sky/standort.h"

namespace velmora {

// Line 2 of the file `datei`, read from its head alone (without its line end); empty for a file
// that is missing or shorter.
std::string EinstellungszeileLesen(const std::filesystem::path& datei);

// The Red Spot setting of a line 2 written by velmora-ephem or the window: the text after
// " --grs ". nullopt for a line without a valid one, such as another program's.
std::optional<GrsAngabe> GrsAusEinstellungszeile(std::string_view zeile);
// The same for a file already read; nullopt for an invalid file.
std::optional<GrsAngabe> GrsDerDatei(const Jahresdatei& datei);

// Line 3 of a file already read, the location line, in UTF-8; empty for an invalid file.
std::string OrtszeileDerDatei(const Jahresdatei& datei);

// The site in the location line "Berlin (52°31' N, 13°24' O, 34 m)" (UTF-8): the name before
// the last parentheses, the latitude and longitude in them to the arc minute, and the height
// when they name one (else 0).
Ergebnis<Standort> StandortAusOrtszeile(std::string_view ortszeile);

// The site a year file was made for: exactly from line 2 (`zeile2`, Windows-1252 as in the file)
// when velmora-ephem or the window wrote it, otherwise from the location line (`ortszeile`).
// Name in UTF-8.
Ergebnis<Standort> StandortLesen(std::string_view zeile2, std::string_view ortszeile);
// The same for a file already read.
Ergebnis<Standort> StandortDerDatei(const Jahresdatei& datei);

// The site and, where line 2 records it, the Red Spot setting a year file was made with.
struct OrtDerDatei {
  Standort Ort;
  std::optional<GrsAngabe> Grs;
};
// As StandortLesen; nullopt for an empty line 2 (no file) and for a location line without name,
// latitude and longitude.
std::optional<OrtDerDatei> OrtDerDateiLesen(std::string_view zeile2, std::string_view ortszeile);

}  // namespace velmora
