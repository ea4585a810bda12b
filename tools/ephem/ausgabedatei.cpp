#include "tools/ephem/ausgabedatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace velmora::ephem {

namespace {
// A temporary file that is removed again unless it has been given its final name.
class Zwischendatei {
 public:
  explicit Zwischendatei(const std::filesystem::path& ziel) {
    const auto ordner = ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
    std::string muster = (ordner / ("." + ziel.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(muster.begin(), muster.end());
    name.push_back('\0');
    fd_ = ::mkstemp(name.data());
    if (fd_ >= 0) pfad_ = name.data();
  }
  ~Zwischendatei() {
    if (fd_ >= 0) ::close(fd_);
    if (!pfad_.empty()) {
      std::error_code e;
      std::filesystem::remove(pfad_, e);
    }
  }
  Zwischendatei(const Zwischendatei&) = delete;
  Zwischendatei& operator=(const Zwischendatei&) = delete;

  bool Offen() const { return fd_ >= 0; }
  const std::filesystem::path& Pfad() const { return pfad_; }

  // Writes everything and makes it durable; false on any error. mkstemp creates the file for
  // its owner only; the year file is an ordinary readable file.
  bool Schreiben(std::string_view inhalt) {
    if (::fchmod(fd_, 0644) != 0) return false;
    while (!inhalt.empty()) {
      const ssize_t n = ::write(fd_, inhalt.data(), inhalt.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    const bool gesichert = ::fsync(fd_) == 0;
    const int fehler = errno;
    const bool geschlossen = ::close(fd_) == 0;
    fd_ = -1;
    if (!gesichert) errno = fehler;
    return gesichert && geschlossen;
  }

  // The file now lives on under its final name and is no longer removed.
  void Behalten() { pfad_.clear(); }

 private:
  int fd_ = -1;
  std::filesystem::path pfad_;
};

std::string Systemfehler(const std::string& was, int nummer) {
  return was + ": " + std::strerror(nummer);
}
}  // namespace

std::string DateiSchreiben(const std::filesystem::path& ziel, std::string_view inhalt,
                           bool ueberschreiben) {
  const std::string name = ziel.string();
  Zwischendatei zwischen(ziel);
  if (!zwischen.Offen()) return Systemfehler("Kann nicht neben " + name + " schreiben", errno);
  if (!zwischen.Schreiben(inhalt)) return Systemfehler("Fehler beim Schreiben von " + name, errno);
  if (ueberschreiben) {
    if (::rename(zwischen.Pfad().c_str(), ziel.c_str()) != 0)
      return Systemfehler("Kann " + name + " nicht anlegen", errno);
    zwischen.Behalten();
    return {};
  }
  // A hard link never replaces an existing file, not even one that another run has just
  // written; the temporary name goes with the destructor.
  if (::link(zwischen.Pfad().c_str(), ziel.c_str()) != 0) {
    if (errno == EEXIST) return name + " gibt es schon; --force überschreibt die Datei.";
    return Systemfehler("Kann " + name + " nicht anlegen", errno);
  }
  return {};
}

}  // namespace velmora::ephem
