// The year file: its name, where it is found, and the file read once for all readers with its
// validity test and the year its rows must be of. Its sections are read with import/abschnitt.h.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "import/dateiinhalt.h"
#include "import/zeilen_leser.h"

namespace velmora {

// "_" + year + ".txt", e.g. "_2026.txt".
std::string DateiName(int jahr);

// The year file of `jahr` in `ordner`: DateiName(jahr) when it is there, else the same name in
// other letter case (e.g. "_2026.TXT", the alphabetically first of several), else
// DateiName(jahr), which then is missing.
std::filesystem::path JahresdateiIn(const std::filesystem::path& ordner, int jahr);

// The year a file name gives: "_", four digits, ".txt" in any letter case.
std::optional<int> JahrAusDateiName(std::string_view name);

// A year file read into memory: the readers of one year take their sections from it, each with
// a ZeilenLeser of its own that starts at line 1 (after a UTF-8 byte-order mark, which is
// skipped). Sections are found with ZeilenLeser::Suchen: a marker on the very last line counts
// as not found. Its rows must be dated in the year its name gives.
class Jahresdatei {
 public:
  explicit Jahresdatei(std::filesystem::path datei);

  // The path it was read from, for messages.
  const std::filesystem::path& Pfad() const { return pfad_; }
  // True when the file is a readable regular file whose name gives a year and whose first line
  // is "V" followed by a whole number of at least 2.
  bool Gueltig() const { return gueltig_; }
  // The year of its name (only when Gueltig()), the number of its days, and whether a day
  // number lies in it.
  int Jahr() const { return jahr_; }
  int Tage() const { return tage_; }
  bool ImJahr(double tag) const { return tag >= ersterTag_ && tag < ersterTag_ + tage_; }
  // A reader at line 1; it reads the bytes held here, so not of a temporary.
  ZeilenLeser Leser() const& { return ZeilenLeser(text_); }
  ZeilenLeser Leser() const&& = delete;

 private:
  std::filesystem::path pfad_;
  Dateiinhalt inhalt_;
  std::string_view text_;  // the bytes without a byte-order mark
  bool gueltig_ = false;
  int jahr_ = 0;
  int tage_ = 0;
  double ersterTag_ = 0;
};

// Jahresdatei(datei).Gueltig(), for a caller that needs nothing else of the file.
bool DatenDateiGueltig(const std::filesystem::path& datei);

}  // namespace velmora
