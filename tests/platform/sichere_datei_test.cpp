// The safe writer on its own: modes, long names, no replacing without leave, and nothing left
// behind when a write is given up.
#include "platform/sichere_datei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/testhilfe.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::Inhalt;
using test::TempVerzeichnis;


std::size_t Eintraege(const fs::path& ordner) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), {}));
}

Ergebnis<> Schreibe(const fs::path& ziel, std::string_view text, bool ersetzen = true) {
  auto datei = SichereDatei::Anlegen(ziel, "Die Datei", ersetzen);
  if (!datei) return datei.Grund();
  if (auto e = datei->Schreiben(text); !e) return e;
  return datei->Abschliessen();
}

TEST(SichereDatei, NeueDateiNachUmask) {
  TempVerzeichnis dir;
  for (const unsigned maske : {022u, 077u, 0u}) {
    const unsigned vorher = test::UmaskSetzen(maske);
    const auto ziel = dir.Pfad() / ("neu" + std::to_string(maske));
    const auto geschrieben = Schreibe(ziel, "x");
    test::UmaskSetzen(vorher);
    ASSERT_TRUE(geschrieben) << geschrieben.Meldung();
    EXPECT_EQ(static_cast<unsigned>(fs::status(ziel).permissions()), 0666u & ~maske) << maske;
  }
}

// The temporary name is short, so a target name of 254 characters works.
TEST(SichereDatei, LangerName) {
  TempVerzeichnis dir;
  const auto ziel = dir.Pfad() / std::string(254, 'n');
  ASSERT_TRUE(Schreibe(ziel, "lang"));
  EXPECT_EQ(Inhalt(ziel), "lang");
  EXPECT_EQ(Eintraege(dir.Pfad()), 1u);
}

// Without leave to replace, a file that appeared while writing stays; a file given up leaves
// nothing behind.
TEST(SichereDatei, ErsetztNurMitErlaubnisUndRaeumtAuf) {
  TempVerzeichnis dir;
  const auto ziel = dir.Pfad() / "ziel.txt";
  {
    auto datei = SichereDatei::Anlegen(ziel, "Die Datei", false);
    ASSERT_TRUE(datei);
    EXPECT_EQ(Eintraege(dir.Pfad()), 1u);  // the temporary file
    ASSERT_TRUE(datei->Schreiben("neu"));
    dir.Schreiben("ziel.txt", "alt");
    const auto fertig = datei->Abschliessen();
    ASSERT_FALSE(fertig);
    EXPECT_EQ(fertig.Meldung(),
              "Die Datei „" + ziel.string() + "“ kann nicht geschrieben werden: die Datei gibt es schon.");
  }
  EXPECT_EQ(Inhalt(ziel), "alt");
  EXPECT_EQ(Eintraege(dir.Pfad()), 1u);
  {
    auto aufgegeben = SichereDatei::Anlegen(dir.Pfad() / "nie.txt", "Die Datei", true);
    ASSERT_TRUE(aufgegeben);
  }
  EXPECT_EQ(Eintraege(dir.Pfad()), 1u);
}

TEST(SichereDatei, PruefenNenntDenGrund) {
  TempVerzeichnis dir;
  const auto datei = dir.Schreiben("datei", "");
  const struct {
    fs::path ziel;
    std::string grund;
  } faelle[] = {{dir.Pfad() / "fehlt" / "x", "der Ordner fehlt"},
                {datei / "x", "ein Teil des Pfades ist kein Ordner"},
                {dir.Pfad(), "dort liegt ein Ordner"},
                {dir.Pfad() / std::string(256, 'n'), "der Name ist zu lang"}};
  for (const auto& f : faelle) {
    const auto geht = SichereDatei::Pruefen(f.ziel, "Die Datei");
    ASSERT_FALSE(geht) << f.ziel;
    EXPECT_EQ(geht.Meldung(), "Die Datei „" + f.ziel.string() + "“ kann nicht geschrieben werden: " + f.grund + ".");
  }
  EXPECT_TRUE(SichereDatei::Pruefen(datei, "Die Datei"));
  EXPECT_TRUE(SichereDatei::Pruefen(dir.Pfad() / "neu", "Die Datei"));
}

// Files completed together: all replaced, or, when one target turned into something that may
// not be replaced while they were written, none of them, and no temporary file left behind.
TEST(SichereDatei, AlleZusammen) {
  TempVerzeichnis dir;
  dir.Schreiben("a.txt", "alt a");
  const std::string a = "neu a", b = "neu b";
  const auto bytes = [](const std::string& s) {
    return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
  };
  const NeueDatei dateien[] = {{dir.Pfad() / "a.txt", bytes(a)}, {dir.Pfad() / "b.txt", bytes(b)}};
  ASSERT_TRUE(AlleSicherSchreiben(dateien, "Die Datei"));
  EXPECT_EQ(Inhalt(dir.Pfad() / "a.txt"), "neu a");
  EXPECT_EQ(Inhalt(dir.Pfad() / "b.txt"), "neu b");
  EXPECT_EQ(Eintraege(dir.Pfad()), 2u);

  {
    std::vector<SichereDatei> offen;
    for (const char* name : {"a.txt", "c.txt"}) {
      auto datei = SichereDatei::Anlegen(dir.Pfad() / name, "Die Datei", true);
      ASSERT_TRUE(datei);
      ASSERT_TRUE(datei->Schreiben("neuer"));
      offen.push_back(std::move(*datei));
    }
    fs::create_directory(dir.Pfad() / "c.txt");
    const auto fertig = SichereDatei::AlleAbschliessen(offen);
    ASSERT_FALSE(fertig);
    EXPECT_EQ(fertig.Meldung(), "Die Datei „" + (dir.Pfad() / "c.txt").string() +
                                    "“ kann nicht geschrieben werden: dort liegt ein Ordner.");
  }
  EXPECT_EQ(Inhalt(dir.Pfad() / "a.txt"), "neu a");
  EXPECT_EQ(Eintraege(dir.Pfad()), 3u);  // a, b and the folder c
}

}  // namespace
}  // namespace velmora
