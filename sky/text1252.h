// Windows-1252, the code of the year file and the catalogue, both ways: the screen and the
// command line speak UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Every byte is a character: the five bytes the code page leaves unassigned keep their code.
std::string Windows1252ZuUtf8(std::string_view text);

// The same text in Windows-1252, or nothing when it holds a character that the code page lacks,
// a control character or bytes that are not UTF-8.
std::optional<std::string> Utf8ZuWindows1252(std::string_view utf8);

// Whether a printable character (a Unicode code) has a byte in Windows-1252.
bool InWindows1252(char32_t zeichen);

}  // namespace velmora
