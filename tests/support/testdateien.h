// Test support: a temporary folder that is removed with the object, a file's bytes, and
// year-file text built from lines. Tests and fuzz targets share it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace velmora::test {

// The whole content of a file, byte for byte; empty when it cannot be read.
inline std::string Inhalt(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}

// A folder of its own under the system's temporary folder, removed with what is in it when the
// object goes. Tests and fuzz targets write their files there, never into the working folder;
// each object gets a new folder, so parallel test and fuzz processes do not meet.
class TempVerzeichnis {
 public:
  TempVerzeichnis() {
    std::random_device zufall;
    const auto oben = std::filesystem::temp_directory_path();
    // create_directory makes the folder only when the name is free: that claims it.
    do pfad_ = oben / ("velmora-" + std::to_string(zufall()) + "-" + std::to_string(zufall()));
    while (!std::filesystem::create_directory(pfad_));
  }
  ~TempVerzeichnis() {
    std::error_code e;
    std::filesystem::remove_all(pfad_, e);
  }
  TempVerzeichnis(const TempVerzeichnis&) = delete;
  TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }
  // The path of `name` in the folder.
  std::filesystem::path operator/(const std::filesystem::path& name) const { return pfad_ / name; }

  // Writes `inhalt` byte for byte to `name` in the folder, replacing what was there, and returns
  // its path. A file that cannot be written ends the process: every later check would be void.
  std::filesystem::path Schreiben(const std::string& name, std::string_view inhalt) const {
    const auto datei = pfad_ / name;
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    if (!aus) std::abort();
    return datei;
  }

 private:
  std::filesystem::path pfad_;
};

// Lines joined with CR LF, the last one ended too.
inline std::string Zeilen(std::initializer_list<std::string_view> zeilen) {
  std::string s;
  for (auto z : zeilen) (s += z) += "\r\n";
  return s;
}

}  // namespace velmora::test
