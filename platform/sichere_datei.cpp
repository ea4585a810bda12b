#include "platform/sichere_datei.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>
#include <random>
#include <utility>

#include "platform/abbruch.h"
#include "platform/systemgrund.h"

namespace velmora {

namespace {

// Holds SIGINT, SIGTERM and SIGHUP back for its lifetime (a pending one is delivered at its end),
// so that the clean-up on a signal never misses a temporary file that is being made.
class SignaleAufhalten {
 public:
  SignaleAufhalten() {
    sigset_t signale;
    sigemptyset(&signale);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signale, s);
    pthread_sigmask(SIG_BLOCK, &signale, &vorher_);
  }
  ~SignaleAufhalten() { pthread_sigmask(SIG_SETMASK, &vorher_, nullptr); }
  SignaleAufhalten(const SignaleAufhalten&) = delete;
  SignaleAufhalten& operator=(const SignaleAufhalten&) = delete;

 private:
  sigset_t vorher_;
};

// What lies at an existing target that is not a regular file.
const char* Fremdart(mode_t modus) {
  if (S_ISDIR(modus)) return "dort liegt ein Ordner";
  if (S_ISLNK(modus)) return "dort liegt ein symbolischer Verweis";
  if (S_ISFIFO(modus)) return "dort liegt eine FIFO";
  if (S_ISSOCK(modus)) return "dort liegt ein Socket";
  return "dort liegt eine Gerätedatei";
}

// The state of a target: why it cannot be written (empty when it can), whether a regular file
// is there and its mode. Nothing is opened: lstat sees a link itself, and neither a FIFO nor a
// device is touched.
struct Befund {
  std::string grund;
  bool vorhanden = false;
  mode_t modus = 0;
};

std::filesystem::path Ordner(const std::filesystem::path& ziel) {
  return ziel.has_parent_path() ? ziel.parent_path() : std::filesystem::path(".");
}

Befund Untersuchen(const std::filesystem::path& ziel) {
  Befund b;
  struct stat st {};
  if (::lstat(ziel.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return {Fremdart(st.st_mode)};
    b.vorhanden = true;
    b.modus = st.st_mode & 07777;
    // Renaming would replace a write-protected file; its protection says it should stay.
    if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) return {Systemgrund(errno)};
  } else if (errno != ENOENT) {
    return {Systemgrund(errno)};
  }
  const auto ordner = Ordner(ziel);
  if (::stat(ordner.c_str(), &st) != 0) return {Systemgrund(errno)};
  if (!S_ISDIR(st.st_mode)) return {Systemgrund(ENOTDIR)};
  if (::faccessat(AT_FDCWD, ordner.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return {Systemgrund(errno)};
  return b;
}

}  // namespace

SichereDatei::SichereDatei(std::filesystem::path ziel, std::string_view bezeichnung, bool ersetzen)
    : ziel_(std::move(ziel)), bezeichnung_(bezeichnung), ersetzen_(ersetzen) {}

SichereDatei::SichereDatei(SichereDatei&& andere) noexcept
    : ziel_(std::move(andere.ziel_)),
      bezeichnung_(std::move(andere.bezeichnung_)),
      ersetzen_(andere.ersetzen_),
      zwischen_(std::exchange(andere.zwischen_, {})),
      fd_(std::exchange(andere.fd_, -1)),
      platz_(std::exchange(andere.platz_, -1)) {}

SichereDatei::~SichereDatei() {
  Schliessen();
  if (!zwischen_.empty()) ::unlink(zwischen_.c_str());
  zwischendateien::Vergessen(platz_);
}

Fehler SichereDatei::Fehlschlag(std::string_view grund) const {
  return Fehler{bezeichnung_ + " „" + ziel_.string() + "“ kann nicht geschrieben werden: " + std::string(grund) +
                "."};
}

Fehler SichereDatei::Systemfehler(int nummer) const { return Fehlschlag(Systemgrund(nummer)); }

void SichereDatei::Schliessen() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Ergebnis<> SichereDatei::Pruefen(const std::filesystem::path& ziel, std::string_view bezeichnung) {
  const Befund b = Untersuchen(ziel);
  if (!b.grund.empty()) return SichereDatei(ziel, bezeichnung, false).Fehlschlag(b.grund);
  return {};
}

Ergebnis<SichereDatei> SichereDatei::Anlegen(const std::filesystem::path& ziel, std::string_view bezeichnung,
                                             bool ersetzen) {
  SichereDatei datei(ziel, bezeichnung, ersetzen);
  if (const Befund b = Untersuchen(ziel); !b.grund.empty()) return datei.Fehlschlag(b.grund);
  // A short name, so that a target name as long as the file system allows still has room.
  constexpr std::string_view kZeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937 zufall(std::random_device{}());
  std::uniform_int_distribution<std::size_t> wahl(0, kZeichen.size() - 1);
  for (int versuch = 0; versuch < 100 && datei.fd_ < 0; ++versuch) {
    std::string name = ".velmora-";
    for (int i = 0; i < 6; ++i) name += kZeichen[wahl(zufall)];
    const auto pfad = Ordner(ziel) / name;
    int fehler = 0;
    {
      // A signal between making the file and registering it would leave it behind.
      const SignaleAufhalten aufhalten;
      datei.fd_ = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (datei.fd_ >= 0)
        datei.platz_ = zwischendateien::Merken(pfad.c_str());
      else
        fehler = errno;
    }
    if (datei.fd_ >= 0) {
      datei.zwischen_ = pfad;
    } else if (fehler != EEXIST) {
      return datei.Systemfehler(fehler);
    }
  }
  if (datei.fd_ < 0) return datei.Systemfehler(EEXIST);
  return datei;
}

Ergebnis<> SichereDatei::Schreiben(std::span<const std::uint8_t> inhalt) {
  while (!inhalt.empty()) {
    const ssize_t n = ::write(fd_, inhalt.data(), inhalt.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Systemfehler(n < 0 ? errno : ENOSPC);
    inhalt = inhalt.subspan(static_cast<std::size_t>(n));
  }
  return {};
}

Ergebnis<> SichereDatei::Schreiben(std::string_view inhalt) {
  return Schreiben(std::span(reinterpret_cast<const std::uint8_t*>(inhalt.data()), inhalt.size()));
}

Ergebnis<> SichereDatei::Vorbereiten() {
  // What lies at the target may have changed while the file was written.
  const Befund b = Untersuchen(ziel_);
  if (!b.grund.empty()) return Fehlschlag(b.grund);
  if (b.vorhanden && ersetzen_ && ::fchmod(fd_, b.modus) != 0) return Systemfehler(errno);
  return {};
}

Ergebnis<> SichereDatei::Umbenennen() {
  const int geschlossen = ::close(fd_);
  fd_ = -1;
  if (geschlossen != 0) return Systemfehler(errno);
  if (ersetzen_) {
    if (::rename(zwischen_.c_str(), ziel_.c_str()) != 0) return Systemfehler(errno);
  } else {
    // A hard link never replaces an existing file, not even one that another program has just
    // written; the temporary name goes with the destructor.
    if (::link(zwischen_.c_str(), ziel_.c_str()) != 0) return Systemfehler(errno);
    ::unlink(zwischen_.c_str());
  }
  zwischen_.clear();
  zwischendateien::Vergessen(std::exchange(platz_, -1));
  return {};
}

Ergebnis<> SichereDatei::Abschliessen() {
  if (auto e = Vorbereiten(); !e) return e;
  if (::fsync(fd_) != 0) return Systemfehler(errno);
  return Umbenennen();
}

Ergebnis<> SichereDatei::AlleAbschliessen(std::span<SichereDatei> dateien) {
  for (SichereDatei& d : dateien)
    if (auto e = d.Vorbereiten(); !e) return e;
  // The writing-out of every file is started before the first is waited for: the disk then
  // takes them in one go and the fsyncs mostly find their data written (measured: 0.9 ms for
  // six chart files against 1.7 ms for six fsyncs one after the other). syncfs would be faster
  // still, but waits for whatever else the file system holds unwritten.
  for (SichereDatei& d : dateien) ::sync_file_range(d.fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  for (SichereDatei& d : dateien)
    if (::fsync(d.fd_) != 0) return d.Systemfehler(errno);
  for (SichereDatei& d : dateien)
    if (auto e = d.Umbenennen(); !e) return e;
  return {};
}

Ergebnis<> SicherSchreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt,
                           std::string_view bezeichnung) {
  auto datei = SichereDatei::Anlegen(ziel, bezeichnung, true);
  if (!datei) return datei.Grund();
  if (auto e = datei->Schreiben(inhalt); !e) return e;
  return datei->Abschliessen();
}

Ergebnis<> AlleSicherSchreiben(std::span<const NeueDatei> dateien, std::string_view bezeichnung) {
  std::vector<SichereDatei> offen;
  offen.reserve(dateien.size());
  for (const NeueDatei& d : dateien) {
    auto datei = SichereDatei::Anlegen(d.Ziel, bezeichnung, true);
    if (!datei) return datei.Grund();
    if (auto e = datei->Schreiben(d.Inhalt); !e) return e;
    offen.push_back(std::move(*datei));
  }
  return SichereDatei::AlleAbschliessen(offen);
}

}  // namespace velmora
