// Where the label font's file lies: Debian's path, or what fontconfig names for the family.
#pragma once

#include <filesystem>

#include "platform/fehler.h"

namespace velmora {

// The charts' label font, and where fonts-dejavu-core installs it on Debian.
inline constexpr const char* kSchriftfamilie = "DejaVu Sans";
inline constexpr const char* kDebianSchriftdatei = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Schriftdatei {
  std::filesystem::path Datei;
  int Index = 0;  // of the face within the file
};

// Asks fontconfig for the file of kSchriftfamilie. fontconfig always offers its best match,
// so a match counts only when it carries the family's own name. Asking costs some 11 ms (it
// parses its whole configuration first): try kDebianSchriftdatei before.
Ergebnis<Schriftdatei> SchriftdateiFinden();

}  // namespace velmora
