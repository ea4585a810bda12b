// Fields of the year file and the catalogue quoted in error messages.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A field quoted in an error message: UTF-8, control characters as "?", at most 40 characters.
std::string FeldFuerMeldung(std::string_view text);

}  // namespace velmora
