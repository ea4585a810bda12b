// ZeilenLeser: reads a text file strictly from the top down, one line at a time, with CR LF or
// LF line ends, counting lines for error messages. The file is closed when the reader goes.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {

class ZeilenLeser {
 public:
  // Opens a regular file; Offen() is false when it is missing, a folder or unreadable.
  explicit ZeilenLeser(const std::filesystem::path& datei);

  bool Offen() const { return offen_; }
  // True when no character is left: after the last line has been read.
  bool Eof();
  // The next line without its line end; an empty line once the file is at its end.
  std::string Lies();
  // Number of the line last returned by Lies (1 = the first line).
  int Zeilennummer() const { return zeile_; }

 private:
  std::ifstream in_;
  bool offen_ = false;
  int zeile_ = 0;
};

}  // namespace velmora
