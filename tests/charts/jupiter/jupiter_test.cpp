#include "charts/jupiter/zeichne_jupiter.h"

#include <algorithm>
#include <string>

#include "charts/geometrie.h"
#include "tests/support/testleinwand.h"

namespace velmora::test {
namespace {

const Farbe kHellgruen = Rgb(192, 255, 128);  // the visibility areas a layer is drawn over

const Farbe kGruen = Rgb(0, 128, 0);
const Farbe kBlau = Rgb(0, 0, 255);
const Farbe kRot = Rgb(255, 0, 0);

// Night columns of January 2001 (732 / 31 pixels per day): the 9th at 239, the 10th at 263, the 11th at 286,
// the 12th at 310, the 31st at 758.
void Ereignis(Testleinwand& b, double datum, double beginn, double ende, int mond,
              std::string art) {
  JMondEreignis e;
  e.Datum = datum;
  e.Beginn = beginn;
  e.Ende = ende;
  e.Mond = static_cast<std::uint8_t>(mond);
  e.Art = std::move(art);
  b.Tabellen->JMonde.Anhaengen(e);
}

void Durchgaenge(Testleinwand& b, double datum, int anzahl, double t1, double t2) {
  GrfEintrag g;
  g.Datum = datum;
  g.Anzahl = static_cast<std::uint8_t>(anzahl);
  g.Durchgang1 = t1;
  g.Durchgang2 = t2;
  b.Tabellen->Grf.Anhaengen(g);
}

TEST(ZeichneJupiter, NurInDerMonatsansichtMitJupiter) {
  struct Fall {
    int monat;
    Objekt objekt;
    bool aktiv;
  };
  for (const Fall f : {Fall{0, Objekt::Jupiter, false}, Fall{1, Objekt::Saturn, false},
                       Fall{1, Objekt::Erdmond, false}, Fall{1, Objekt::Jupiter, true}}) {
    SCOPED_TRACE(testing::Message() << "Monat " << f.monat << ", Objekt " << Name(f.objekt));
    Testleinwand b(2001, f.monat, velmora::Zeitskala::Mez, f.objekt);
    Ereignis(b, Tag(10, 1), 20.0, 21.0, 1, "D");
    Durchgaenge(b, Tag(10, 1), 1, 22.0, 0.0);
    EXPECT_EQ(ZeichneJupiterAktiv(b.Sicht()), f.aktiv);
    ZeichneJupiterMonde(b.C, b.Sicht());
    ZeichneJupiterGrf(b.C, b.Sicht());
    EXPECT_EQ(b.AllesWeiss(), !f.aktiv);
  }
}

TEST(ZeichneJupiter, EreignislinieUndEndstricheInIhrerNachtUndZeit) {
  Testleinwand b(2001, 1, velmora::Zeitskala::Mez, Objekt::Jupiter);
  Ereignis(b, Tag(10, 1), 20.0, 21.0, 1, "D");  // heights 120 and 144
  ZeichneJupiterMonde(b.C, b.Sicht());
  const int x = 263 - 4;
  for (int y = 326; y <= 349; ++y) ASSERT_EQ(b.Pixel(x, y), kGruen) << y;
  EXPECT_EQ(b.Pixel(x, 325), kGruen);  // end tick
  EXPECT_EQ(b.Pixel(x, 324), kWeiss);
  EXPECT_EQ(b.Pixel(x, 350), kWeiss);
  for (const int y : {349, 325}) {  // ticks from x − 2 up to, not including, x + 2
    EXPECT_EQ(b.Pixel(x - 3, y), kWeiss);
    EXPECT_EQ(b.Pixel(x - 2, y), kGruen);
    EXPECT_EQ(b.Pixel(x + 1, y), kGruen);
    EXPECT_EQ(b.Pixel(x + 2, y), kWeiss);
  }
  EXPECT_EQ(b.Pixel(x - 1, 340), kWeiss);
  EXPECT_EQ(b.Pixel(x + 1, 340), kWeiss);
}

TEST(ZeichneJupiter, MondeEinerNachtStehenNebeneinander) {
  struct Fall {
    double datum, beginn;
    int mond;
    const char* art;
    int x;
    Farbe farbe;
  };
  const Fall faelle[] = {
      {Tag(10, 1), 20.0, 1, "D", 263 - 4, kGruen},
      {Tag(10, 1), 21.5, 2, "D", 263 + 2, kGruen},     // another moon: the other side
      {Tag(10, 1), 23.0, 2, "S", 263 + 2 + 2, kGruen},  // same moon: same side, shadow further right
      {Tag(11, 1), 1.0, 3, "B", 263 - 4, kBlau},        // morning: still the night of the 10th
      {Tag(11, 1), 20.0, 3, "V", 286 - 4 + 2, kBlau},   // a new night starts on the left again
  };
  Testleinwand b(2001, 1, velmora::Zeitskala::Mez, Objekt::Jupiter);
  for (const Fall& f : faelle) Ereignis(b, f.datum, f.beginn, f.beginn + 0.5, f.mond, f.art);
  ZeichneJupiterMonde(b.C, b.Sicht());
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    const int y = ZeileVonHoehe(ZeitZuY(true, 0, f.beginn, velmora::Zeitskala::Mez, b.Zeitraum)) - 1;
    EXPECT_EQ(RGB(b.Pixel(f.x, y)), RGB(f.farbe));
    EXPECT_EQ(b.Pixel(f.x - 1, y), kWeiss);
    EXPECT_EQ(b.Pixel(f.x + 1, y), kWeiss);
  }
}

// Longest runs of pen-coloured and of untouched (light-green) pixels in rows [oben, unten] of
// a column; any third colour fails the test.
struct Laeufe {
  int an = 0;
  int aus = 0;
  bool operator==(const Laeufe&) const = default;
};
Laeufe LaengsteLaeufe(const Testleinwand& b, int x, int oben, int unten, Farbe stift) {
  Laeufe l;
  int an = 0, aus = 0;
  for (int y = oben; y <= unten; ++y) {
    const Farbe p = b.Pixel(x, y);
    EXPECT_TRUE(p == stift || p == kHellgruen) << "row " << y << ": " << RGB(p);
    an = p == stift ? an + 1 : 0;
    aus = p == stift ? 0 : aus + 1;
    l.an = std::max(l.an, an);
    l.aus = std::max(l.aus, aus);
  }
  return l;
}

TEST(ZeichneJupiter, CodeBestimmtFarbeStilUndVersatz) {
  const Laeufe voll{47, 0}, punkte{3, 3}, striche{18, 6};
  struct Fall {
    const char* art;
    Farbe farbe;
    int versatz;
    Laeufe vorMitte, nachMitte;
  };
  const Fall faelle[] = {
      {"D", kGruen, 0, voll, voll},         {"S", kGruen, 2, punkte, punkte},
      {"B", kBlau, 0, voll, voll},          {"V", kBlau, 2, punkte, punkte},
      {"BV", kBlau, 0, voll, punkte},       {"VB", kBlau, 2, punkte, voll},
      {"X", kRot, 0, striche, striche},     {"", kRot, 0, striche, striche},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string("Art \"") + f.art + "\"");
    Testleinwand b(2001, 1, velmora::Zeitskala::Mez, Objekt::Jupiter);
    b.Grund(kHellgruen);  // gaps must stay transparent
    Ereignis(b, Tag(10, 1), 19.0, 23.0, 1, f.art);  // rows 373 to 277, midpoint 325
    ZeichneJupiterMonde(b.C, b.Sicht());
    const int x = 263 - 4 + f.versatz;
    EXPECT_EQ(LaengsteLaeufe(b, x, 326, 372, f.farbe), f.vorMitte);
    EXPECT_EQ(LaengsteLaeufe(b, x, 278, 324, f.farbe), f.nachMitte);
    EXPECT_EQ(b.Pixel(x - 2, 373), f.farbe);  // the ticks are solid whatever the line
    EXPECT_EQ(b.Pixel(x + 1, 277), f.farbe);
  }
}

TEST(ZeichneJupiter, KeinEndstrichAnDenZeitkantenDesDiagramms) {
  struct Fall {
    double beginn, ende;
    bool ticks;
  };
  for (const Fall f : {Fall{15.0, 9.0, false}, Fall{15.0 + 0.9 / 60, 9.0 - 0.9 / 60, false},
                       Fall{15.0 + 1.5 / 60, 9.0 - 1.5 / 60, true}}) {
    SCOPED_TRACE(f.beginn);
    Testleinwand b(2001, 1, velmora::Zeitskala::Mez, Objekt::Jupiter);
    Ereignis(b, Tag(10, 1), f.beginn, f.ende, 1, "D");
    ZeichneJupiterMonde(b.C, b.Sicht());
    const int y1 = ZeileVonHoehe(ZeitZuY(true, 0, f.beginn, velmora::Zeitskala::Mez, b.Zeitraum));
    const int y2 = ZeileVonHoehe(ZeitZuY(true, 0, f.ende, velmora::Zeitskala::Mez, b.Zeitraum));
    ASSERT_EQ(y1, f.ticks ? 468 : 469);
    ASSERT_EQ(y2, f.ticks ? 38 : 37);
    EXPECT_EQ(b.Pixel(257, y1), f.ticks ? kGruen : kWeiss);
    EXPECT_EQ(b.Pixel(257, y2), f.ticks ? kGruen : kWeiss);
  }
}

TEST(ZeichneJupiter, NaechteAusserhalbDesMonatsFehlen) {
  Testleinwand b(2001, 1, velmora::Zeitskala::Mez, Objekt::Jupiter);
  Ereignis(b, Tag(1, 1), 3.0, 4.0, 1, "D");   // night of 31 December
  Ereignis(b, Tag(1, 2), 2.0, 3.0, 1, "D");   // night of 31 January: drawn
  Ereignis(b, Tag(1, 2), 20.0, 21.0, 1, "D");  // night of 1 February
  Durchgaenge(b, Tag(1, 1), 1, 2.0, 0.0);
  Durchgaenge(b, Tag(1, 2), 2, 1.0, 21.0);  // the first transit in, the second out
  ZeichneJupiterMonde(b.C, b.Sicht());
  ZeichneJupiterGrf(b.C, b.Sicht());
  EXPECT_EQ(b.Pixel(758 - 4, ZeileVonHoehe(264) - 1), kGruen);
  EXPECT_EQ(b.Pixel(758, ZeileVonHoehe(240 + 2)), kRot);
  for (int y = 0; y < BildHoehe; ++y)
    for (int x = 0; x < BildBreite; ++x)
      if (x < 750 || x > 765) {
        ASSERT_EQ(b.Pixel(x, y), kWeiss) << x << "," << y;
      }
}

TEST(ZeichneJupiter, SommerzeitRichtetSichNachDerNacht) {
  // 26 March 2001, 02:00, belongs to the night of Sunday 25 March, after the clocks went
  // forward: one hour later, so heights 288 to 312.
  Testleinwand b(2001, 3, velmora::Zeitskala::MezMesz, Objekt::Jupiter);
  Ereignis(b, Tag(26, 3), 2.0, 3.0, 1, "D");
  ZeichneJupiterMonde(b.C, b.Sicht());
  const int x = 50 + 567 - 4;
  EXPECT_EQ(b.Pixel(x, ZeileVonHoehe(300)), kGruen);
  EXPECT_EQ(b.Pixel(x, ZeileVonHoehe(276)), kWeiss);
}

TEST(ZeichneJupiter, GrfDurchgaengeAlsLeereRinge) {
  Testleinwand b(2001, 1, velmora::Zeitskala::Mez, Objekt::Jupiter);
  b.Grund(kHellgruen);
  Durchgaenge(b, Tag(10, 1), 2, 20.0, 3.0);  // the nights of the 10th and of the 9th
  Durchgaenge(b, Tag(12, 1), 1, 21.0, 4.0);  // only one counts
  ZeichneJupiterGrf(b.C, b.Sicht());

  // 20:00, height 120: the box [259, 267) × [347, 351).
  EXPECT_EQ(b.Pixel(263, 347), kRot);
  EXPECT_EQ(b.Pixel(263, 350), kRot);
  EXPECT_EQ(b.Pixel(263, 349), kHellgruen);  // a ring, not a disc
  EXPECT_EQ(b.Pixel(258, 349), kHellgruen);
  EXPECT_EQ(b.Pixel(267, 349), kHellgruen);
  EXPECT_EQ(b.Pixel(263, 346), kHellgruen);
  EXPECT_EQ(b.Pixel(263, 351), kHellgruen);
  bool links = false, rechts = false;
  for (int y = 347; y <= 350; ++y) {
    links = links || b.Pixel(259, y) == kRot;
    rechts = rechts || b.Pixel(266, y) == kRot;
  }
  EXPECT_TRUE(links && rechts);
  // 03:00 belongs to the night before, column 239; height 288: box rows [179, 183).
  EXPECT_EQ(b.Pixel(239, 179), kRot);
  EXPECT_EQ(b.Pixel(263, 179), kHellgruen);
  // The 12th at 21:00, height 144: column 310, box rows [323, 327).
  EXPECT_EQ(b.Pixel(310, 323), kRot);
  // Its second time (04:00, night of the 11th) does not count.
  for (int y = 150; y < 165; ++y)
    for (int x = 280; x < 292; ++x) ASSERT_EQ(b.Pixel(x, y), kHellgruen) << x << "," << y;
}

}  // namespace
}  // namespace velmora::test
