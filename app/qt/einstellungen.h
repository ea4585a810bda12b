// The settings file: the observing site and the Great Red Spot's setting (app/einstellungen.h),
// kept in an INI file that QSettings reads and writes (and that a user may write by hand):
//   [Ort]  Name=Hamburg  Breite=53.55  Laenge=9.99  Hoehe=6        (degrees N/E positive, metres)
//   [GRF]  Laenge=26  Datum=2022-11-01  Drift=2.0                  (System II, degrees a month)
// A missing or faulty GRF key means the generator's default; a missing Hoehe is 0; a site
// without a valid Name, Breite or Laenge is no site.
//   [Bahnelemente]  Datei=/home/…/CometEls.txt                  (the element file last read)
//   [Beobachtung]  Mindesthoehe=20  Horizontprofil=/home/…/horizont.txt  Mondfrei=true
//                                     (what "observable" means; missing keys: the defaults)
//   [Ansicht]  AchsenAnpassen=true     (the value charts' axes fitted to the year; missing: fixed)
// Also the folders of the program: the settings file and the data folder of the year files.
#pragma once

#include <QSize>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/einstellungen.h"
#include "platform/fehler.h"

namespace velmora {

// The main window's size when it was last closed: [Fenster] Breite=… Hoehe=… Maximiert=…
// (logical pixels); none when missing or not a size.
struct Fenstergroesse {
  std::optional<QSize> Groesse;
  bool Maximiert = false;
};
Fenstergroesse FenstergroesseLesen(const std::filesystem::path& datei);
// Writes it; a file that cannot be written only loses the size.
void FenstergroesseSchreiben(const std::filesystem::path& datei, const Fenstergroesse& g);
// The file of orbital elements last read in "Komet / Kleinplanet": [Bahnelemente] Datei=…;
// none when missing. Writing it: a file that cannot be written only forgets it.
std::optional<std::filesystem::path> ElementdateiLesen(const std::filesystem::path& datei);
void ElementdateiSchreiben(const std::filesystem::path& datei, const std::filesystem::path& elemente);
// What "observable" means on the visibility chart, as the user set it: the minimum altitude
// (whole degrees, 0..80), the file of the horizon profile (none: empty) and "Mondlicht meiden".
struct Beobachtungseinstellung {
  int Mindesthoehe = 0;
  std::filesystem::path Horizontprofil;
  bool Mondfrei = false;
};
// Missing or faulty keys are the defaults; the altitude is kept within 0..80.
Beobachtungseinstellung BeobachtungLesen(const std::filesystem::path& datei);
// A file that cannot be written only loses them at the end of the session.
void BeobachtungSchreiben(const std::filesystem::path& datei, const Beobachtungseinstellung& b);

// Whether the value charts' axes are fitted to the year ("Achsen anpassen"); false when missing
// or not true. A file that cannot be written only forgets it at the end of the session.
bool AchsenLesen(const std::filesystem::path& datei);
void AchsenSchreiben(const std::filesystem::path& datei, bool angepasst);

// Writes the site and those GRF keys that differ from the default (an unchanged default then
// follows the generator's); the Fehler names the file.
Ergebnis<> EinstellungenSchreiben(const std::filesystem::path& datei, const Einstellungen& e);

}  // namespace velmora
