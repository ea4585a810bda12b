// SichereDatei: writing a file so that its target is replaced only by the complete new file,
// and never through a symbolic link or into a FIFO, device, socket or folder. The text goes to
// a temporary file with a short name in the target's folder (written, flushed to disk, then
// renamed over the target), which is removed on every error and, once AbbruchSignaleAbfangen
// ran, on SIGINT, SIGTERM and SIGHUP. A new file gets the mode 0666 less the umask; a replaced
// file keeps its mode. Messages name the target: "<bezeichnung> „pfad“ kann nicht geschrieben
// werden: <grund>." with `bezeichnung` such as "Die PNG-Datei".
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/fehler.h"

namespace velmora {

class SichereDatei {
 public:
  // Checks, before any work is done, that `ziel` can be written: its folder exists and may be
  // written, and `ziel` is missing or a regular file that may be written.
  static Ergebnis<> Pruefen(const std::filesystem::path& ziel, std::string_view bezeichnung);

  // Checks `ziel` as Pruefen does and creates the temporary file. With `ersetzen` false an
  // existing target is never replaced, not even one that appears while the file is written.
  static Ergebnis<SichereDatei> Anlegen(const std::filesystem::path& ziel, std::string_view bezeichnung,
                                        bool ersetzen);

  SichereDatei(SichereDatei&& andere) noexcept;
  SichereDatei& operator=(SichereDatei&&) = delete;
  SichereDatei(const SichereDatei&) = delete;
  ~SichereDatei();  // removes the temporary file unless Abschliessen succeeded

  // Appends `inhalt` to the temporary file.
  Ergebnis<> Schreiben(std::span<const std::uint8_t> inhalt);
  Ergebnis<> Schreiben(std::string_view inhalt);

  // Checks the target once more, makes the file durable and gives it the target's name.
  Ergebnis<> Abschliessen();

  // Abschliessen for several files at once: all are checked, then all written out together and
  // made durable, then each renamed, so each target is either its old file or the complete new
  // one throughout. Stops at the first error; the files not renamed by then are removed with
  // their objects.
  static Ergebnis<> AlleAbschliessen(std::span<SichereDatei> dateien);

 private:
  SichereDatei(std::filesystem::path ziel, std::string_view bezeichnung, bool ersetzen);
  Fehler Fehlschlag(std::string_view grund) const;
  Fehler Systemfehler(int nummer) const;
  void Schliessen() noexcept;
  // The steps of Abschliessen: the target checked once more (and the old file's mode taken
  // over), the file closed and renamed over the target.
  Ergebnis<> Vorbereiten();
  Ergebnis<> Umbenennen();

  std::filesystem::path ziel_;
  std::string bezeichnung_;
  bool ersetzen_;
  std::filesystem::path zwischen_;  // empty once renamed or removed
  int fd_ = -1;
  int platz_ = -1;  // in the signal handler's registry
};

// The whole `inhalt` to `ziel` through a SichereDatei, replacing a regular file.
Ergebnis<> SicherSchreiben(const std::filesystem::path& ziel, std::span<const std::uint8_t> inhalt,
                           std::string_view bezeichnung);

// Several files written as SicherSchreiben writes one, completed together (AlleAbschliessen).
struct NeueDatei {
  std::filesystem::path Ziel;
  std::span<const std::uint8_t> Inhalt;
};
Ergebnis<> AlleSicherSchreiben(std::span<const NeueDatei> dateien, std::string_view bezeichnung);

}  // namespace velmora
