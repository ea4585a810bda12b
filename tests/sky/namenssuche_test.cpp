#include "sky/namenssuche.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const std::vector<std::string_view> kNamen = {"M 31 Andromedagalaxie", "M42 Orionnebel", "M 4",
                                              "(1) Ceres", "Polarstern", "(4) Vesta"};

TEST(Namenssuche, GanzerNameTeilMehrereKeiner) {
  struct Fall {
    std::string_view gesucht;
    std::optional<std::size_t> treffer;
    std::vector<std::size_t> kandidaten;
    std::optional<std::size_t> naechster;
  };
  const Fall faelle[] = {
      {"m 42", 1, {}, {}},            // a part, blanks and case aside
      {"CERES", 3, {}, {}},
      {"m4", 2, {}, {}},              // the whole name wins over "M42 …", which holds it too
      {"m", {}, {0, 1, 2}, {}},       // several: all of them, in list order
      {") ", {}, {3, 5}, {}},
      {"Polarsten", {}, {}, 4},       // none: the nearest
      {"Cerse", {}, {}, 3},
      {"Andromeda-Galaxie", {}, {}, 0},
      {"Jupiter", {}, {}, {}},        // no part of a name is near
      {"", {}, {}, 0},                // nothing typed is no part of any name
  };
  for (const Fall& f : faelle) {
    const Namenstreffer t = NamenSuchen(kNamen, f.gesucht);
    EXPECT_EQ(t.Treffer, f.treffer) << f.gesucht;
    EXPECT_EQ(t.Kandidaten, f.kandidaten) << f.gesucht;
    EXPECT_EQ(t.Naechster, f.naechster) << f.gesucht;
  }
  EXPECT_EQ(NamenSuchen({}, "x").Naechster, std::nullopt);
}

TEST(Namenssuche, Meldungen) {
  const std::string wo = "im Katalog OBJEKTE.TXT";
  EXPECT_EQ(NichtEindeutig(NamenSuchen(kNamen, "m"), kNamen, "m", "Das Objekt", wo),
            "„m“ passt im Katalog OBJEKTE.TXT auf mehrere Einträge: „M 31 Andromedagalaxie“, "
            "„M42 Orionnebel“, „M 4“. Bitte genauer angeben.");
  EXPECT_EQ(NichtEindeutig(NamenSuchen(kNamen, "Vetsa"), kNamen, "Vetsa", "Das Objekt", wo),
            "Das Objekt „Vetsa“ steht nicht im Katalog OBJEKTE.TXT. Gemeint: „(4) Vesta“?");
  // Ten names are named, the rest counted.
  const std::vector<std::string> viele(13, "Stern");
  const std::vector<std::string_view> namen(viele.begin(), viele.end());
  const std::string s = NichtEindeutig(NamenSuchen(namen, "ster"), namen, "ster", "Das Objekt", wo);
  EXPECT_NE(s.find("„Stern“ und 3 weitere. Bitte"), std::string::npos) << s;
}

}  // namespace
}  // namespace velmora
