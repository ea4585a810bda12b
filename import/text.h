// Text from the year file and the catalogue is Windows-1252; the screen wants UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

std::string Windows1252ZuUtf8(std::string_view text);

// A field quoted in an error message: UTF-8, control characters as "?", at most 40 characters.
std::string FeldFuerMeldung(std::string_view text);

}  // namespace velmora
