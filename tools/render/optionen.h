// Command line of velmora-render.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/befehlszeile.h"
#include "platform/fehler.h"
#include "sky/objekte.h"
#include "sky/zeitskala.h"

namespace velmora {

struct RenderOptionen {
  std::string Verzeichnis = ".";
  bool VerzeichnisGegeben = false;  // without --dir the years are found as the window finds them
  std::optional<int> Jahr;  // default: the current year
  velmora::Objekt Objekt = velmora::Objekt::Erdmond;
  // --own or --body: the own object, made from EigenerName or Koerper.
  bool Eigenes() const { return Objekt == velmora::Objekt::Eigenes; }
  std::string EigenerName;
  std::string Elemente;  // --elements: a file of orbital elements in the MPC's formats
  std::string Koerper;   // --body: the comet or minor planet of that file charted as own object
  int Monat = 0;
  Zeitskala Modus = Zeitskala::MezMesz;
  bool Trace = false;
  bool Ereignisse = false;  // --events: the selection's events, one a line
  bool Himmel = false;      // --himmel: the sky's year at the year file's site, one event a line
  std::string Kalender;     // --ics: the sky's year as an iCalendar file, "" for none
  std::string Dump;  // "", "sonne", "mond", "planet", "grf", "jmonde" or "beobachtung"
  int MinHoehe = 0;         // --min-hoehe: degrees the object must stand above the horizon, 0..80
  std::string Horizont;     // --horizont: the site's horizon profile, "" for none
  bool Mondfrei = false;    // --mondfrei: the dark stretches only while the Moon is down
  bool AchsenAngepasst = false;  // --achsen angepasst: value axes fitted to the year's values
  std::string Ausgabe;  // folder for the six PNG files, "" for none
  int Massstab = 1;     // the PNG files are 832·Massstab × 507·Massstab pixels
  int Breite = 0;       // --size: the PNG files are Breite × Hoehe pixels, drawn as vectors
  int Hoehe = 0;
  std::string Svg;      // folder for the six SVG files, "" for none
  std::string Pdf;      // the six charts as a PDF document, "" for none
  bool Hilfe = false;    // --help: show the help and do nothing else
  bool Version = false;  // --version
};

// The options of velmora-render, for the parser and --help alike.
const Programmtext& RenderProgramm();

// The options, or the German reason why the arguments are refused.
Ergebnis<RenderOptionen> OptionenLesen(const std::vector<std::string>& argumente);

}  // namespace velmora
