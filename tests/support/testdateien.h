// Test support: a temporary folder that is removed with the object, and year-file text built
// from lines.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

namespace velmora::test {

class TempVerzeichnis {
 public:
  TempVerzeichnis() {
    std::random_device zufall;
    pfad_ = std::filesystem::temp_directory_path() / ("velmora-test-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
  }
  ~TempVerzeichnis() {
    std::error_code e;
    std::filesystem::remove_all(pfad_, e);
  }
  TempVerzeichnis(const TempVerzeichnis&) = delete;
  TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }

  // Writes `inhalt` byte for byte to `name` in the folder and returns its path.
  std::filesystem::path Schreiben(const std::string& name, std::string_view inhalt) const {
    const auto datei = pfad_ / name;
    std::ofstream aus(datei, std::ios::binary);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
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
