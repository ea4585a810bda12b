// The angles of a site as people type them, and the reasons given for what is refused.
#include "sky/winkel.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Each spelling must come out as signed decimal degrees: S and W make the value negative, minutes
// count 1/60 and seconds 1/3600, so W 3°42' is -(3 + 42 / 60) = -3.7.
TEST(Winkel, SchreibweisenDerBreiteUndLaenge) {
  struct Fall {
    const char* text;
    Achse achse;
    double grad;
  };
  // The letter may stand before or after the number and in lower case, O and E both mean east, and
  // two apostrophes serve as a seconds sign. The limits themselves are allowed, as -90 and 180 W
  // show.
  const Fall faelle[] = {
      {"52.52", Achse::Breite, 52.52},
      {"52,52", Achse::Breite, 52.52},
      {" -33.9 ", Achse::Breite, -33.9},
      {"+13.4", Achse::Laenge, 13.4},
      {"52°31' N", Achse::Breite, 52 + 31 / 60.0},
      {"52°31'N", Achse::Breite, 52 + 31 / 60.0},
      {"N 52° 31′ 12″", Achse::Breite, 52 + 31 / 60.0 + 12 / 3600.0},
      {"53°33'", Achse::Breite, 53 + 33 / 60.0},
      {"53.55N", Achse::Breite, 53.55},
      {"33°52' s", Achse::Breite, -(33 + 52 / 60.0)},
      {"13°24' O", Achse::Laenge, 13.4},
      {"13°24' E", Achse::Laenge, 13.4},
      {"W 3°42'", Achse::Laenge, -3.7},
      {"13°24,5'", Achse::Laenge, 13 + 24.5 / 60},
      {"47º 22' 10\"", Achse::Breite, 47 + 22 / 60.0 + 10 / 3600.0},
      {"47° 22' 10''", Achse::Breite, 47 + 22 / 60.0 + 10 / 3600.0},
      {"-90", Achse::Breite, -90},
      {"180 W", Achse::Laenge, -180},
  };
  for (const Fall& f : faelle) {
    const auto w = WinkelLesen(f.text, f.achse);
    ASSERT_TRUE(w) << f.text << ": " << w.Meldung();
    // Degrees built from minutes and seconds need not hit the same double as the decimal literal,
    // hence a tolerance instead of equality.
    EXPECT_NEAR(*w, f.grad, 1e-12) << f.text;
  }
}

TEST(Winkel, AbgelehntMitGrund) {
  struct Fall {
    const char* text;
    Achse achse;
    const char* grund;
  };
  // The axis decides both the range and the letters allowed. Two bare numbers such as 52 31 are
  // not taken as degrees and minutes, and a sign together with a letter is refused even when both
  // mean south.
  const Fall faelle[] = {
      {"", Achse::Breite, "keine Angabe"},
      {"abc", Achse::Breite, "keine Zahl"},
      {"52 31", Achse::Breite, "keine Zahl"},
      {"52..5", Achse::Breite, "keine Zahl"},
      {"90.5", Achse::Breite, "die Breite liegt zwischen 90° S und 90° N (-90 bis 90)"},
      {"-180.01", Achse::Laenge, "die Länge liegt zwischen 180° W und 180° O (-180 bis 180)"},
      {"13 N", Achse::Laenge, "eine Länge liegt östlich (O, E) oder westlich (W)"},
      {"52 O", Achse::Breite, "eine Breite liegt nördlich (N) oder südlich (S)"},
      {"-52 S", Achse::Breite, "Vorzeichen und Himmelsrichtung zugleich"},
      {"52°61'", Achse::Breite, "Minuten und Sekunden müssen unter 60 liegen"},
      {"31' 52°", Achse::Breite, "Grad, Minuten und Sekunden in falscher Reihenfolge"},
      {"52.5°30'", Achse::Breite, "nur die letzte Stelle darf Nachkommastellen haben"},
  };
  for (const Fall& f : faelle) {
    const auto w = WinkelLesen(f.text, f.achse);
    ASSERT_FALSE(w) << f.text;
    EXPECT_EQ(w.Meldung(), f.grund) << f.text;
  }
}

}  // namespace
}  // namespace velmora
