// A decimal number as people type it into a field or an option: blanks around it, an optional
// sign, a decimal point or comma, no exponent. One reader for the site dialog, the settings file
// and the tools' options, so that what one accepts the others do.
#pragma once

#include <optional>
#include <string_view>

namespace velmora {

std::optional<double> DezimalzahlLesen(std::string_view text);

// `text` without the blanks and tabs around it, as a typed field is taken.
std::string_view OhneRand(std::string_view text);

}  // namespace velmora
