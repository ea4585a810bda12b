// Text for the year file, which is Windows-1252: the site's name comes in as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::ephem {

// The same text in Windows-1252, or nothing when it holds a character that the code page lacks,
// a control character or bytes that are not UTF-8.
std::optional<std::string> Utf8ZuWindows1252(std::string_view utf8);

}  // namespace velmora::ephem
