// Arbeitsordner: a folder of this fuzzing process's own under the system's temporary folder, so
// that fuzzed files never land in the working directory and parallel fuzz jobs do not meet.
// The folder and what is in it go with the object.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora::fuzz {

class Arbeitsordner {
 public:
  Arbeitsordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!mkdtemp(muster.data())) std::abort();
    pfad_ = muster;
  }
  ~Arbeitsordner() {
    std::error_code e;
    std::filesystem::remove_all(pfad_, e);
  }
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;

  const std::filesystem::path& Pfad() const { return pfad_; }

  // Writes the bytes to `name` in the folder, replacing what was there; returns its path.
  std::filesystem::path Schreiben(const std::string& name, const std::uint8_t* daten,
                                  std::size_t groesse) const {
    const auto datei = pfad_ / name;
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    if (!aus) std::abort();
    return datei;
  }

 private:
  std::filesystem::path pfad_;
};

}  // namespace velmora::fuzz
