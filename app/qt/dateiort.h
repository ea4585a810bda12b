// The settings a year file was made with, read back from its head, to fill the dialog
// "Beobachtungsort" with the site shown while the settings hold none.
#pragma once

#include <optional>
#include <string_view>

#include "app/qt/einstellungen.h"

namespace velmora {

// From line 2 (`zeile2`, Windows-1252 as in the file) when velmora-ephem or the window wrote it:
// the site and the Red Spot exactly, so that OK on the unchanged dialog keeps that very file.
// Otherwise the site of the location line (`ortszeile`, UTF-8, "Berlin (52°31' N, 13°24' O, 34 m)")
// to the arc minute, with the height when it names one, and the Red Spot `grs`. nullopt for an
// empty line 2 (no file) and for a location line without name, latitude and longitude.
std::optional<Einstellungen> EinstellungenDerDatei(std::string_view zeile2, std::string_view ortszeile,
                                                   const GrsAngabe& grs);

}  // namespace velmora
