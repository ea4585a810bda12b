// Orbital-element files in the Minor Planet Center's one-line formats, as users download them:
// the comet format (CometEls.txt) and the minor-planet format (MPCORB.DAT and its extracts). A
// file may mix both; each line is told apart by its columns 15–18 (a comet's perihelion year,
// a minor planet's slope parameter G). Blank lines are skipped, and so is MPCORB.DAT's header:
// everything up to its line of dashes.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/fehler.h"
#include "sky/bahnelemente.h"

namespace velmora {

// The body of one line, or what is wrong with it ("die Exzentrizität „x“ (Spalten 42–49) ist
// keine Zahl"), without file and line.
Ergebnis<Bahnelemente> BahnelementeZeile(std::string_view zeile);

// The bodies of a file's text in their order; every malformed line is left out and reported as
// "DATEI, Zeile N: …", `dateiname` naming the file.
struct Elementliste {
  std::vector<Bahnelemente> Koerper;
  Fehlerliste Fehler;
};
Elementliste BahnelementeLesen(std::string_view text, std::string_view dateiname);

// The same for a file; a Fehler naming it when it cannot be read.
Ergebnis<Elementliste> BahnelementeLesen(const std::filesystem::path& datei);

// The body named `name` in `liste`, matched without regard to case and blanks ("(1) ceres" finds
// "(1) Ceres"); nullptr when none is.
const Bahnelemente* KoerperSuchen(const std::vector<Bahnelemente>& liste, std::string_view name);

}  // namespace velmora
