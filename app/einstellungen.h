// Einstellungen: what the user's years are made for (the observing site, and the Great Red Spot's
// setting), and the same read back from a year file's head. The settings file keeps them: the
// window writes it (app/qt/einstellungen.h), the window and the headless renderer read it here.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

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

// The settings file's keys of the Red Spot's parts.
inline constexpr std::pair<GrsTeil, const char*> kGrsSchluessel[] = {
    {GrsTeil::Laenge, "GRF/Laenge"}, {GrsTeil::Datum, "GRF/Datum"}, {GrsTeil::Drift, "GRF/Drift"}};

// $XDG_CONFIG_HOME/velmora/velmora.conf (~/.config/velmora/velmora.conf without it).
std::filesystem::path Einstellungsdatei();
// $XDG_DATA_HOME/velmora (~/.local/share/velmora without it): the year files the window makes.
std::filesystem::path Datenordner();

// The settings in the settings file `datei` (import/ini.h): [Ort] Name, Breite, Laenge and Hoehe
// (degrees N/E positive, metres; a missing Hoehe is 0, a site without a valid Name, Breite or
// Laenge is none), [GRF] Laenge, Datum and Drift (a missing or faulty one keeps its default).
// A missing file holds the defaults.
Einstellungen EinstellungenLesen(const std::filesystem::path& datei);

}  // namespace velmora
