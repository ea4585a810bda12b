// The year file: its name, and the file read once for all readers with its validity test. Its
// sections are read with import/abschnitt.h.
#pragma once

#include <filesystem>
#include <string>

#include "import/dateiinhalt.h"
#include "import/zeilen_leser.h"

namespace velmora {

// "_" + year + ".txt", e.g. "_2026.txt".
std::string DateiName(int jahr);

// A year file read into memory: the readers of one year take their sections from it, each with
// a ZeilenLeser of its own that starts at line 1. Sections are found with ZeilenLeser::Suchen:
// a marker on the very last line counts as not found.
class Jahresdatei {
 public:
  explicit Jahresdatei(std::filesystem::path datei);

  // The path it was read from, for messages.
  const std::filesystem::path& Pfad() const { return pfad_; }
  // True when the file is a readable regular file whose first line is "V" followed by a whole
  // number of at least 2.
  bool Gueltig() const { return gueltig_; }
  // A reader at line 1; it reads the bytes held here, so not of a temporary.
  ZeilenLeser Leser() const& { return ZeilenLeser(inhalt_.Text()); }
  ZeilenLeser Leser() const&& = delete;

 private:
  std::filesystem::path pfad_;
  Dateiinhalt inhalt_;
  bool gueltig_ = false;
};

// Jahresdatei(datei).Gueltig(), for a caller that needs nothing else of the file.
bool DatenDateiGueltig(const std::filesystem::path& datei);

}  // namespace velmora
