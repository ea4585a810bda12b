// A visibility chart to draw on in tests: white bitmap, canvas with the label font, year tables
// on the heap, and helpers to fill tables and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/bitmap.h"
#include "charts/leinwand.h"
#include "charts/lage.h"
#include "charts/schrift.h"
#include "sky/achse.h"
#include "sky/tabellen.h"
#include "sky/tagesnummer.h"
#include "sky/zeitraum.h"

namespace velmora::test {

inline const Schrift& TestSchrift() {
  static const Schrift schrift = [] {
    std::string fehler;
    std::optional<Schrift> s = Schrift::Laden(fehler);
    if (!s) {
      ADD_FAILURE() << "Schrift: " << fehler;
      std::abort();
    }
    return std::move(*s);
  }();
  return schrift;
}

struct Testbild {
  explicit Testbild(int jahr, int monat = 0, Zeitskala modus = Zeitskala::Mez)
      : Jahr(jahr), Modus(modus), Bereich(ZeitraumSetzen(monat, jahr)) {}
  Testbild(const Testbild&) = delete;  // the canvas refers to this object's bitmap
  Testbild& operator=(const Testbild&) = delete;

  Lage Sicht() const { return {*Tabellen, Bereich, Modus, 1, Jahr}; }
  Farbe P(int x, int y) const { return Bild.Pixel(x, y); }

  // Rows of column x that have colour f, as runs [von, bis] from the top.
  std::vector<std::pair<int, int>> Laeufe(int x, Farbe f) const {
    std::vector<std::pair<int, int>> laeufe;
    for (int y = 0; y < Bild.Hoehe(); ++y) {
      if (P(x, y) != f) continue;
      if (!laeufe.empty() && laeufe.back().second == y - 1)
        laeufe.back().second = y;
      else
        laeufe.emplace_back(y, y);
    }
    return laeufe;
  }
  int AnzahlInSpalte(int x, Farbe f) const {
    int n = 0;
    for (int y = 0; y < Bild.Hoehe(); ++y) n += P(x, y) == f;
    return n;
  }
  int Anzahl(Farbe f) const {
    int n = 0;
    for (int y = 0; y < Bild.Hoehe(); ++y)
      for (int x = 0; x < Bild.Breite(); ++x) n += P(x, y) == f;
    return n;
  }
  bool AllesWeiss() const { return Anzahl(kWeiss) == Bild.Breite() * Bild.Hoehe(); }

  // One sun row on 1 January and one on 31 December with the same eight times: a constant.
  void SonneKonstant(const std::array<double, 8>& zeiten) {
    for (double d : {Bereich.JahrAnfang, Bereich.JahrEnde}) {
      SonnenTag t;
      t.Datum = d;
      t.Zeiten = zeiten;
      Tabellen->Sonne.Anhaengen(t);
    }
  }
  void PlanetKonstant(double aufgang, double meridian, double untergang) {
    for (double d : {Bereich.JahrAnfang, Bereich.JahrEnde}) {
      PlanetTag t;
      t.Datum = d;
      t.Zeiten = {aufgang, meridian, untergang};
      Tabellen->Planet.Anhaengen(t);
    }
  }

  int Jahr;
  Zeitskala Modus;
  Zeitraum Bereich;
  std::unique_ptr<Jahrestabellen> Tabellen = std::make_unique<Jahrestabellen>();
  Bitmap Bild{BildBreite, BildHoehe};
  Leinwand C{Bild, TestSchrift()};
};

// Whether `bild` shows `text` on a cell of colour `pinsel` with its top-left corner at (x, y):
// the cell matches a reference drawing pixel for pixel, and the pixels just left and right of it
// are not of the cell colour.
inline testing::AssertionResult ZeigtText(const Bitmap& bild, int x, int y, std::string_view text,
                                          Farbe pinsel) {
  Bitmap ref(bild.Breite(), bild.Hoehe());
  Leinwand c(ref, TestSchrift());
  c.Pinsel.Farbe = pinsel;
  c.TextOut(x, y, text);
  const int b = c.TextWidth(text);
  const int h = TestSchrift().Zeilenhoehe();
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + b; ++xx)
      if (bild.Pixel(xx, yy) != ref.Pixel(xx, yy))
        return testing::AssertionFailure()
               << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << xx << ", " << yy
               << ") differs";
  // Checked on the middle row: labels stacked 13 rows apart overlap by a row.
  if (bild.Pixel(x - 1, y + h / 2) == pinsel || bild.Pixel(x + b, y + h / 2) == pinsel)
    return testing::AssertionFailure() << "\"" << text << "\": the cell at (" << x << ", " << y
                                       << ") is wider than the text";
  return testing::AssertionSuccess();
}

}  // namespace velmora::test
