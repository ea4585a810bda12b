// Writing the year file so that an interrupted run leaves no half file: the text goes to a
// temporary file beside the target, which then takes the target's name in one step.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::ephem {

// Writes `inhalt` to `ziel`. Without `ueberschreiben` an existing `ziel` is left untouched and
// reported. Returns a German error text, or an empty one on success.
std::string DateiSchreiben(const std::filesystem::path& ziel, std::string_view inhalt,
                           bool ueberschreiben);

}  // namespace velmora::ephem
