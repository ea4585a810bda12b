// ZeilenLeser: reads a text file strictly from the top down, one line at a time, with CR LF or
// LF line ends, counting lines for error messages. The file is closed when the reader goes.
// The bytes come in large blocks, and a line is handed out as a view into them: the readers
// pass over most of a year file on their way to a section, and copying each line would cost
// more than reading the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace velmora {

class ZeilenLeser {
 public:
  // Opens a regular file; Offen() is false when it is missing, a folder or unreadable.
  explicit ZeilenLeser(const std::filesystem::path& datei);

  bool Offen() const { return offen_; }
  // True when no character is left: after the last line has been read.
  bool Eof() const { return anfang_ == ende_ && dateiEnde_; }
  // The next line without its line end; an empty line once the file is at its end. The view
  // stays valid until the next call of Lies.
  std::string_view Lies();
  // Number of the line last returned by Lies (1 = the first line).
  int Zeilennummer() const { return zeile_; }

 private:
  // Moves the bytes not yet handed out to the front of the buffer (growing it when they fill
  // it) and reads more behind them; false when the file has nothing more.
  bool Nachladen();

  std::ifstream in_;
  bool offen_ = false;
  std::vector<char> puffer_;
  std::size_t anfang_ = 0;  // first byte not yet handed out
  std::size_t ende_ = 0;    // end of the bytes read
  // The file is read to its end. Lies keeps one byte read beyond each line it returns unless
  // this is set, so Eof() never has to read (which would move the line handed out).
  bool dateiEnde_ = true;
  int zeile_ = 0;
};

}  // namespace velmora
