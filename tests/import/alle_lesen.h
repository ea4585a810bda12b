// Test support: every table of a year file read as the start-up reads it (sun, Moon, and
// Jupiter with its two further sections), with the messages the readers gave.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "import/leser.h"

namespace velmora::test {

struct Gelesen {
  Jahrestabellen t;
  Meldungen meldungen;
};

inline std::unique_ptr<Gelesen> AlleLesen(const std::filesystem::path& datei) {
  auto g = std::make_unique<Gelesen>();  // the tables are too large for the stack of a test
  std::string ort;
  LiesDaemmerung(datei, g->t.Sonne, ort, g->meldungen);
  LiesMond(datei, g->t.Mond, g->meldungen);
  LiesPlanet(datei, kJupiter, g->t, g->meldungen);
  return g;
}

}  // namespace velmora::test
