// Jahresbeschaffung: where the window's years come from. It holds the settings the years are made
// for, finds a year in the working folder or the data folder (Jahresablage, which the model reads
// through), and makes a year that neither holds for the settings in the data folder, in a worker
// with progress and cancel; what was to follow then runs with why the year could not be made.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/einstellungen.h"
#include "app/jahreserzeugung.h"
#include "app/jahresquelle.h"
#include "platform/fehler.h"

namespace velmora {

// What shows a year being made, and the thread the worker reports to.
struct Erzeugungsanzeige {
  virtual ~Erzeugungsanzeige() = default;
  // The year `jahr` is made for the site named `ort`; from 0 %.
  virtual void ErzeugungZeigen(int jahr, const std::string& ort) = 0;
  virtual void Fortschritt(int prozent) = 0;
  virtual void ErzeugungSchliessen() = 0;
  // Runs `schritt` later in the thread of the display (Jahreserzeugung::Zustellung).
  virtual void Zustellen(std::function<void()> schritt) = 0;
};

// The window's lookup `ablage` set to the site of `einstellungen` (none: the working folder first).
void AblageEinstellen(Jahresablage& ablage, const Einstellungen& einstellungen);

// The window's rule without a window, for the headless renderer: when the site is set and
// neither folder holds the file of `jahr` made for `einstellungen`, it is made in the data
// folder at once (a fifth of a second; no progress, no cancel). Why it could not be made, if so.
std::optional<Fehler> JahresdateiSofort(const Jahresablage& ablage, const Einstellungen& einstellungen, int jahr);

class Jahresbeschaffung {
 public:
  // What runs once the year file is at hand; it receives why the file could not be made, if an
  // attempt failed (a cancel is no failure: the usual missing-file message then says what is left
  // to do).
  using Folge = std::function<void(std::optional<Fehler> nichtErzeugt)>;

  // The years of `arbeitsordner` (shipped and hand-made files, never written) and `datenordner`
  // (made here), for `einstellungen`; `anzeige` must outlive the object.
  Jahresbeschaffung(std::filesystem::path arbeitsordner, std::filesystem::path datenordner,
                    Einstellungen einstellungen, Erzeugungsanzeige& anzeige);

  // The lookup the model reads the years through.
  std::shared_ptr<const Jahresquelle> Quelle() const { return ablage_; }

  const Einstellungen& Eingestellt() const { return einstellungen_; }
  // The settings from now on (a year being made goes on for the settings it was started with).
  void Einstellen(const Einstellungen& einstellungen);
  // The settings the dialog "Beobachtungsort" offers: those set, or without a site that of the
  // file shown (`datei`, its location line `ortszeile`), so that the unchanged dialog keeps it.
  Einstellungen Vorschlag(const std::filesystem::path& datei, std::string_view ortszeile) const;

  // True when either folder holds a file for `jahr`, of whichever site.
  bool Vorhanden(int jahr) const { return ablage_->Vorhanden(jahr); }
  // Runs `folge` once the file of `jahr` is at hand: at once, or after it has been made in the
  // data folder for the settings' site (then `folge` runs as a step handed to the display).
  void MitJahresdatei(int jahr, Folge folge);
  // The user cancels the year being made: the worker stops and leaves no file; `folge` still runs.
  void Abbrechen() { erzeugung_.Abbrechen(); }
  // The window closes: the year being made is cancelled, and nothing runs after it.
  void Beenden();

 private:
  void ErzeugungBeendet(int jahr, const Ergebnis<>& ergebnis);

  Einstellungen einstellungen_;
  std::shared_ptr<Jahresablage> ablage_;
  Erzeugungsanzeige& anzeige_;
  Folge nachErzeugung_;  // what runs once the year being made is there
  // Last, so that it goes first: its destructor stops the worker before anything it reports to.
  Jahreserzeugung erzeugung_;
};

}  // namespace velmora
