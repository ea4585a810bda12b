// A horizon profile file: one point a line, "Azimut Höhe" in degrees (azimuth from north through
// east, 0..360; altitude −5..90), blanks or tabs between, a decimal point; "#" begins a comment,
// blank lines are passed over. Planetarium programs' polygonal horizons and horizon exporters
// write it so.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/fehler.h"
#include "sky/horizontprofil.h"

namespace velmora {

// The profile in `text`, or the first faulty line as a Fehler naming `dateiname`, the line's
// number and its text; a text without a point is refused as well.
Ergebnis<Horizontprofil> HorizontprofilLesen(std::string_view text, std::string_view dateiname);
// The same for a file.
Ergebnis<Horizontprofil> HorizontprofilLesen(const std::filesystem::path& datei);

}  // namespace velmora
