// Test support: every table of a year file read as the start-up reads it (sun, Moon, and
// Jupiter with its two further sections), with the Fehler the readers gave; and their texts,
// also without the count messages that the few days of a small test file bring.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "import/leser.h"

namespace velmora::test {

struct Gelesen {
  Jahrestabellen t;
  Fehlerliste fehler;
};

using Texte = std::vector<std::string>;

// The messages of the Fehler, to compare them all at once.
inline Texte TexteVon(const Fehlerliste& fehler) {
  Texte texte;
  for (const Fehler& f : fehler) texte.push_back(f.Meldung);
  return texte;
}

// The messages other than "…: nur N von M Tagen", for a test file of a few days that checks
// other faults (the count itself is checked in vollstaendig_test.cpp).
inline Texte OhneTage(const Fehlerliste& fehler) {
  Texte texte;
  for (const Fehler& f : fehler)
    if (!f.Meldung.ends_with(" Tagen") || f.Meldung.find(": nur ") == std::string::npos)
      texte.push_back(f.Meldung);
  return texte;
}

inline std::unique_ptr<Gelesen> AlleLesen(const std::filesystem::path& datei) {
  auto g = std::make_unique<Gelesen>();  // the tables are too large for the stack of a test
  std::string ort;
  LiesDaemmerung(datei, g->t.Sonne, ort, g->fehler);
  LiesMond(datei, g->t.Mond, g->fehler);
  LiesPlanet(datei, AngabeVon(Objekt::Jupiter), g->t, g->fehler);
  return g;
}

}  // namespace velmora::test
