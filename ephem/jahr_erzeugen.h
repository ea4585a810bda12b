// Making a year file on demand: the window calls this in a worker thread behind its progress
// dialog, velmora-ephem from its command line.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "sky/grs_angabe.h"
#include "ephem/horizont.h"
#include "platform/fehler.h"

namespace velmora::ephem {

// What a year file is made from: the site, the Great Red Spot setting and the year.
struct Auftrag {
  int Jahr = 0;
  Standort Ort;  // Name in UTF-8
  GrsAngabe Grs = kGrsVorgabe;
};

// Line 2 of the file that Auftrag gives; two files made from equal Auftraege have equal lines.
std::string Einstellungszeile(const Auftrag& a);

// Called with the share done, 0..100, from the computing thread; returning false cancels.
using Weiter = std::function<bool(int prozent)>;

// Computes the year and writes it to `ziel` through the safe writer (replacing an older file
// there when `ersetzen`). A cancel gives Fehler::Abbruch() and leaves no file and no
// temporary file. Bad settings (a site outside ephem/ortsangaben.h's rules, a
// Red Spot setting outside sky/grs_angabe.h's, a year outside 1997–2100) give a Fehler with a
// German text.
Ergebnis<> JahresdateiErzeugen(const Auftrag& a, const std::filesystem::path& ziel, bool ersetzen,
                               const Weiter& weiter = {});

}  // namespace velmora::ephem
