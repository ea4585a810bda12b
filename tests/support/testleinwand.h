// A chart to draw one layer or grid on in tests: a white bitmap with its canvas and the label
// font, year tables on the heap, the range of a month (0: the whole year) and the selected
// object; with helpers to fill tables and to read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/bitmap.h"
#include "charts/lage.h"
#include "charts/leinwand.h"
#include "charts/diagrammgeometrie.h"
#include "sky/tabellen.h"
#include "sky/tagesnummer.h"
#include "sky/zeitraum.h"
#include "tests/support/test_schrift.h"

namespace velmora::test {

struct Testleinwand {
  explicit Testleinwand(int jahr, int monat = 0, velmora::Zeitskala modus = velmora::Zeitskala::Mez,
                       velmora::Objekt objekt = velmora::Objekt::Merkur)
      : Jahr(jahr), Zeitskala(modus), Objekt(objekt), Zeitraum(ZeitraumSetzen(monat, jahr)) {}
  Testleinwand(const Testleinwand&) = delete;  // the canvas refers to this object's bitmap
  Testleinwand& operator=(const Testleinwand&) = delete;

  // The chart of the object's row: its traits, and for the overview a curve for each planet it
  // shows, in the order of Tabellen->Planeten.
  Lage Sicht() const {
    const Objektangabe& a = AngabeVon(Objekt);
    std::vector<Kurve> kurven;
    if (Objekt == velmora::Objekt::Alle)
      for (const Objektangabe& p : kObjekte)
        if (p.InUebersicht)
          kurven.push_back({&Tabellen->Planeten.at(kurven.size()), p.Name, p.Farbe, p.Merkmale});
    Merkmale m = a.Merkmale;
    m.OhneDurchmesser = Kleinkoerper;
    return {*Tabellen, Zeitraum, Zeitskala, m, std::move(kurven), a.Name, Jahr};
  }
  Farbe Pixel(int x, int y) const { return Bild.Pixel(x, y); }

  // Fills the whole chart with one colour, to see what a layer leaves untouched.
  void Grund(Farbe f) { C.FillRect(0, 0, BildBreite, BildHoehe, f); }

  // Rows of column x that have colour f, as runs [von, bis] from the top.
  std::vector<std::pair<int, int>> Laeufe(int x, Farbe f) const {
    std::vector<std::pair<int, int>> laeufe;
    for (int y = 0; y < Bild.Hoehe(); ++y) {
      if (Pixel(x, y) != f) continue;
      if (!laeufe.empty() && laeufe.back().second == y - 1)
        laeufe.back().second = y;
      else
        laeufe.emplace_back(y, y);
    }
    return laeufe;
  }
  int AnzahlInSpalte(int x, Farbe f) const {
    int n = 0;
    for (int y = 0; y < Bild.Hoehe(); ++y) n += Pixel(x, y) == f;
    return n;
  }
  int Anzahl(Farbe f) const {
    int n = 0;
    for (int y = 0; y < Bild.Hoehe(); ++y)
      for (int x = 0; x < Bild.Breite(); ++x) n += Pixel(x, y) == f;
    return n;
  }
  // True when no pixel of columns x1..x2 and rows y1..y2 (inclusive) differs from white.
  bool Weiss(int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (Pixel(x, y) != kWeiss) return false;
    return true;
  }
  bool AllesWeiss() const { return Weiss(0, 0, Bild.Breite() - 1, Bild.Hoehe() - 1); }

  // One sun row on 1 January and one on 31 December with the same eight times: a constant.
  void SonneKonstant(const std::array<double, 8>& zeiten) {
    for (double d : {Zeitraum.JahrAnfang, Zeitraum.JahrEnde}) {
      SonnenTag t;
      t.Datum = d;
      t.Zeiten = zeiten;
      Tabellen->Sonne.Anhaengen(t);
    }
  }
  void PlanetKonstant(double aufgang, double meridian, double untergang) {
    for (double d : {Zeitraum.JahrAnfang, Zeitraum.JahrEnde}) {
      PlanetTag t;
      t.Datum = d;
      t.Zeiten = {aufgang, meridian, untergang};
      Tabellen->Planet.Anhaengen(t);
    }
  }
  // Appends `zeile` to `tab` dated JahrAnfang + tag.
  template <class Tab, class Zeile>
  void NeueZeile(Tab& tab, double tag, Zeile zeile) const {
    zeile.Datum = Zeitraum.JahrAnfang + tag;
    tab.Anhaengen(zeile);
  }

  int Jahr;
  velmora::Zeitskala Zeitskala;
  velmora::Objekt Objekt;
  bool Kleinkoerper = false;  // the own object is a comet or minor planet
  velmora::Zeitraum Zeitraum;
  std::unique_ptr<Jahrestabellen> Tabellen = [] {
    auto t = std::make_unique<Jahrestabellen>();
    t->Planeten.resize(7);  // the overview's planets
    return t;
  }();
  Bitmap Bild{BildBreite, BildHoehe};
  Leinwand C{Bild, TestSchrift()};
};

// Whether `bild` shows `text` in black with its top-left corner at (x, y) on a cell of colour
// `zelle`: the cell is not empty and matches a reference drawing pixel for pixel. With
// `abgegrenzt` (the chart laid in another colour first) the cell must also end where the text
// ends: the pixels just left and right of it are not of the cell colour.
inline testing::AssertionResult ZeigtText(const Bitmap& bild, int x, int y, std::string_view text,
                                          Farbe zelle = kWeiss, bool abgegrenzt = false) {
  Bitmap ref(bild.Breite(), bild.Hoehe());
  Leinwand c(ref, TestSchrift());
  c.TextOut(x, y, text, {kSchwarz, zelle});
  const int b = c.TextWidth(text);
  const int h = TestSchrift().Zeilenhoehe();
  if (b <= 0) return testing::AssertionFailure() << "\"" << text << "\" has no width";
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + b; ++xx)
      if (bild.Pixel(xx, yy) != ref.Pixel(xx, yy))
        return testing::AssertionFailure()
               << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << xx << ", " << yy
               << ") differs";
  // Checked on the middle row: labels stacked 13 rows apart overlap by a row.
  if (abgegrenzt &&
      (bild.Pixel(x - 1, y + h / 2) == zelle || bild.Pixel(x + b, y + h / 2) == zelle))
    return testing::AssertionFailure() << "\"" << text << "\": the cell at (" << x << ", " << y
                                       << ") is wider than the text";
  return testing::AssertionSuccess();
}

// Day number of a date in 2001, the year most chart tests draw.
inline double Tag(int tag, int monat) { return TagesNummerVon(tag, monat, 2001); }

// "r,g,b" so that a failing pixel comparison says which colour it found.
inline std::string RGB(Farbe f) {
  char s[16];
  std::snprintf(s, sizeof s, "%u,%u,%u", (f >> 16) & 0xFFu, (f >> 8) & 0xFFu, f & 0xFFu);
  return s;
}

}  // namespace velmora::test
