// The settings a year file was made with, read back from its head, to fill the dialog
// "Beobachtungsort" with the site shown while the settings hold none.
#pragma once

#include <optional>
#include <string_view>

#include "app/qt/einstellungen.h"

namespace velmora {

// The site of the file shown as the dialog's settings (OrtDerDateiLesen: exact from a line 2 of
// ours, so that OK on the unchanged dialog keeps that very file; else from the location line),
// with the Red Spot `grs` where the head records none. nullopt where the head names no site.
std::optional<Einstellungen> EinstellungenDerDatei(std::string_view zeile2, std::string_view ortszeile,
                                                   const GrsAngabe& grs);

}  // namespace velmora
