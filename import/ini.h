// The settings file in the INI form that the window's QSettings writes and a user may write by
// hand: "[Gruppe]" lines, then "Schluessel=Wert" lines; a value plain or in double quotes, with
// QSettings' backslash escapes (\" \\ \n \t \xHH …) and "@@" for a leading "@". Read without
// the toolkit, so that the headless renderer finds the window's settings.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

// Values by "Gruppe/Schluessel" (a key before any group, or in [General], by its name alone),
// UTF-8. Comment lines start with ';' or '#'. An unquoted value is trimmed, and its commas,
// which QSettings reads as a list, stay as they stand without the blanks around them. A later
// key overrides an earlier one.
using Iniwerte = std::map<std::string, std::string, std::less<>>;
Iniwerte IniZerlegen(std::string_view text);

// The same for a file; a missing or unreadable file has no values.
Iniwerte IniLesen(const std::filesystem::path& datei);

}  // namespace velmora
