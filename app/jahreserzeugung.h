// Jahreserzeugung: the year-file generator run in a worker thread, so that a window keeps painting
// meanwhile. Its progress and its end reach the owner's thread through the owner's Zustellung; on
// destruction it cancels the worker and waits for it (the generator then leaves no file). Also
// line 2 of the file it writes, by which a year made for the settings is known again.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/fehler.h"
#include "sky/grs_angabe.h"
#include "sky/standort.h"

namespace velmora {

// Line 2 of the year file the generator writes for `ort`, `grs` and `jahr`.
std::string Einstellungszeile(const Standort& ort, const GrsAngabe& grs, int jahr);

class Jahreserzeugung {
 public:
  using Fortschritt = std::function<void(int prozent)>;
  using Fertig = std::function<void(Ergebnis<>)>;
  // Hands `schritt` to the owner's thread, to run there later (a window: from its event loop);
  // called from the worker.
  using Zustellung = std::function<void(std::function<void()> schritt)>;

  explicit Jahreserzeugung(Zustellung zustellung);
  ~Jahreserzeugung();
  Jahreserzeugung(const Jahreserzeugung&) = delete;
  Jahreserzeugung& operator=(const Jahreserzeugung&) = delete;

  // Makes the year file `ziel` of `jahr` (replacing a file there) and calls `fortschritt` (0 to
  // 100, each value once) and then `fertig` in the owner's thread. A worker still running is
  // cancelled and waited for first; its `fertig` is not called. Steps handed over that arrive
  // after the object has gone do nothing.
  void Starten(const Standort& ort, const GrsAngabe& grs, int jahr, std::filesystem::path ziel,
               Fortschritt fortschritt, Fertig fertig);
  // Asks the worker to stop; `fertig` then receives Fehler::Abbruch().
  void Abbrechen() { abbrechen_ = true; }

 private:
  Zustellung zustellung_;
  std::thread arbeiter_;
  std::atomic<bool> abbrechen_ = false;
  int lauf_ = 0;  // counts the workers started, so that only the last one's end is delivered
  // Held by the object alone: a step handed over sees by it whether the object is still there.
  std::shared_ptr<const bool> lebt_ = std::make_shared<const bool>(true);
};

}  // namespace velmora
