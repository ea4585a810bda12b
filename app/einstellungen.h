// Einstellungen: what the user's years are made for (the observing site, and the Great Red Spot's
// setting), and the same read back from a year file's head. The settings file keeps them
// (app/qt/einstellungen.h).
#pragma once

#include <optional>
#include <string_view>

#include "sky/grs_angabe.h"
#include "sky/standort.h"

namespace velmora {

struct Einstellungen {
  std::optional<Standort> Ort;  // none until the user sets one; Name in Windows-1252 letters
  GrsAngabe Grs = kGrsVorgabe;
};

// The site a year file was made for, as settings (OrtDerDateiLesen: exact from a line 2 of ours,
// so that a year made for them is that very file; else from the location line), with the Red
// Spot `grs` where the head records none. nullopt where the head names no site.
std::optional<Einstellungen> EinstellungenDerDatei(std::string_view zeile2, std::string_view ortszeile,
                                                   const GrsAngabe& grs);

}  // namespace velmora
