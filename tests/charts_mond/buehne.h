// A visibility chart to draw the Moon and Jupiter layers on in tests: a white bitmap with its
// canvas, empty year tables and the range of one month (0 = year) of 2001.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "charts/leinwand.h"
#include "charts/geometrie.h"
#include "charts/lage.h"
#include "charts/schrift.h"
#include "sky/tagesnummer.h"
#include "sky/zeitraum.h"

namespace velmora::test {

inline constexpr Farbe kHellgruen = Rgb(192, 255, 128);

inline Schrift LadeSchrift() {
  std::string fehler;
  auto s = Schrift::Laden(fehler);
  if (!s) throw std::runtime_error(fehler);
  return std::move(*s);
}

struct Buehne {
  explicit Buehne(int monat, Zeitskala modus = Zeitskala::Mez, int objekt = 4)
      : bereich(ZeitraumSetzen(monat, 2001)), modus(modus), objekt(objekt) {}

  Lage lage() const { return {tabellen, bereich, modus, objekt, 2001}; }
  Farbe Pixel(int x, int y) const { return bild.Pixel(x, y); }
  // Fills the whole chart with one colour, to see what a layer leaves untouched.
  void Grund(Farbe f) {
    c.Pinsel.Farbe = f;
    c.FillRect(0, 0, BildBreite, BildHoehe);
    c.Pinsel.Farbe = kWeiss;
  }
  bool AllesWeiss() const {
    for (int y = 0; y < BildHoehe; ++y)
      for (int x = 0; x < BildBreite; ++x)
        if (bild.Pixel(x, y) != kWeiss) return false;
    return true;
  }

  Schrift schrift = LadeSchrift();
  Bitmap bild{BildBreite, BildHoehe};
  Leinwand c{bild, schrift};
  Jahrestabellen tabellen;
  Zeitraum bereich;
  Zeitskala modus;
  int objekt;
};

inline double Tag(int tag, int monat) { return TagesNummerVon(tag, monat, 2001); }

// "r,g,b" so that a failing pixel comparison says which colour it found.
inline std::string RGB(Farbe f) {
  char s[16];
  std::snprintf(s, sizeof s, "%u,%u,%u", (f >> 16) & 0xFFu, (f >> 8) & 0xFFu, f & 0xFFu);
  return s;
}

}  // namespace velmora::test
