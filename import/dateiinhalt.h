// Dateiinhalt: the bytes of a whole file, read in one go. The year file is read once for all its
// readers, which then look at it as often as they like without going back to the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace velmora {

class Dateiinhalt {
 public:
  // Nothing read: not Offen().
  Dateiinhalt() = default;
  // Reads a regular file to its end; Offen() is false when it is missing, a folder, unreadable
  // or too large for the memory.
  explicit Dateiinhalt(const std::filesystem::path& datei);

  bool Offen() const { return offen_; }
  // The bytes; they stay where they are when the object is moved.
  std::string_view Text() const { return {bytes_.get(), groesse_}; }

 private:
  // Reads the open file `fd` to its end, starting with room for `platz` bytes.
  void Lesen(int fd, std::size_t platz);

  std::unique_ptr<char[]> bytes_;
  std::size_t groesse_ = 0;
  bool offen_ = false;
};

}  // namespace velmora
