// The window's one link to the year-file generator: the settings turned into its order and
// line 2 of the file it writes, and Jahreserzeugung, which runs it in a worker thread so that
// the window keeps painting, hands its progress and its end to the window's thread, and on
// destruction cancels the worker and waits for it (the generator then leaves no file).
#pragma once

#include <QObject>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "ephem/horizont.h"
#include "platform/fehler.h"
#include "sky/grs_angabe.h"

namespace velmora {

// Line 2 of the year file the generator writes for `ort`, `grs` and `jahr`.
std::string Einstellungszeile(const Standort& ort, const GrsAngabe& grs, int jahr);

class Jahreserzeugung : public QObject {
 public:
  using Fortschritt = std::function<void(int prozent)>;
  using Fertig = std::function<void(Ergebnis<>)>;

  Jahreserzeugung() = default;
  ~Jahreserzeugung() override;

  // Makes the year file `ziel` of `jahr` (replacing a file there) and calls `fortschritt` (0 to
  // 100) and then `fertig` in the thread of this object. A worker still running is cancelled
  // and waited for first; its `fertig` is not called.
  void Starten(const Standort& ort, const GrsAngabe& grs, int jahr, std::filesystem::path ziel,
               Fortschritt fortschritt, Fertig fertig);
  // Asks the worker to stop; `fertig` then receives Fehler::Abbruch().
  void Abbrechen() { abbrechen_ = true; }

 private:
  std::thread arbeiter_;
  std::atomic<bool> abbrechen_ = false;
  int lauf_ = 0;  // counts the workers started, so that only the last one's end is delivered
};

}  // namespace velmora
