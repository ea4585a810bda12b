// Both tools against targets they must never write through or into: links, a FIFO, a folder,
// a write-protected file. Each row is checked for the exit status, the message naming the
// target, and the target left as it was (its type and content), with no temporary file left.
// A write-protected file is the user's word that it should stay: it is refused like the others,
// except where protection bits do not hold (tests run as root): there, replacing it is what the
// tools guarantee, keeping its mode (velmora-ephem only with --force).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/testhilfe.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::Inhalt;
using test::TempVerzeichnis;


// What lies at a path, as far as the tests need it: type, link target, content.
std::string Zustand(const fs::path& pfad) {
  const auto art = fs::symlink_status(pfad).type();
  if (art == fs::file_type::symlink) return "Verweis auf " + fs::read_symlink(pfad).string();
  if (art == fs::file_type::fifo) return "FIFO";
  if (art == fs::file_type::directory) return "Ordner mit " + std::to_string(std::distance(fs::directory_iterator(pfad), {}));
  return "Datei " + Inhalt(pfad);
}

struct Ziel {
  const char* name;
  std::function<void(const fs::path& ordner, const fs::path& ziel)> anlegen;
  bool schreibgeschuetzt = false;
};

const Ziel kZiele[] = {
    {"Verweis auf eine Datei",
     [](const fs::path& o, const fs::path& z) {
       std::ofstream(o / "andere") << "andere";
       fs::create_symlink(o / "andere", z);
     }},
    {"Verweis auf einen Ordner",
     [](const fs::path& o, const fs::path& z) {
       fs::create_directory(o / "unter");
       fs::create_directory_symlink(o / "unter", z);
     }},
    {"Verweis ins Leere", [](const fs::path& o, const fs::path& z) { fs::create_symlink(o / "fehlt", z); }},
    {"FIFO", [](const fs::path&, const fs::path& z) { test::FifoAnlegen(z); }},
    {"Ordner", [](const fs::path&, const fs::path& z) { fs::create_directory(z); }},
    {"schreibgeschützte Datei",
     [](const fs::path&, const fs::path& z) {
       std::ofstream(z) << "alt";
       fs::permissions(z, fs::perms::owner_read | fs::perms::group_read);
     },
     true},
};

struct Werkzeug {
  const char* name;
  const char* zielname;
  std::function<std::string(const fs::path& ordner, const fs::path& ziel)> befehl;
  bool ersetztGeschuetzte;  // where protection bits do not hold
};

const Werkzeug kWerkzeuge[] = {
    {"velmora-ephem", "_2026.txt",
     [](const fs::path&, const fs::path& z) {
       return std::string(VELMORA_EPHEM) + " --year 2026 --lat 52 --lon 13 --out '" + z.string() + "'";
     },
     false},
    {"velmora-ephem --force", "_2026.txt",
     [](const fs::path&, const fs::path& z) {
       return std::string(VELMORA_EPHEM) + " --year 2026 --lat 52 --lon 13 --force --out '" + z.string() + "'";
     },
     true},
    {"velmora-render --out", "sichtbarkeit.png",
     [](const fs::path& o, const fs::path&) {
       return std::string(VELMORA_RENDER) + " --dir " + VELMORA_FIXTURES + " --year 2001 --out '" + o.string() + "'";
     },
     true},
};

TEST(FeindlicheZiele, WerdenNichtBeschrieben) {
  for (const Werkzeug& w : kWerkzeuge)
    for (const Ziel& z : kZiele) {
      SCOPED_TRACE(std::string(w.name) + ": " + z.name);
      TempVerzeichnis dir;
      const fs::path ziel = dir.Pfad() / w.zielname;
      z.anlegen(dir.Pfad(), ziel);
      const std::string vorher = Zustand(ziel);
      const auto dateienVorher = std::distance(fs::directory_iterator(dir.Pfad()), {});
      // Opened for appending, which changes nothing, and only where it cannot block (a FIFO).
      const bool ersetzt = z.schreibgeschuetzt && std::ofstream(ziel, std::ios::app) && w.ersetztGeschuetzte;

      const test::Ausgabe lauf = test::ShellAusfuehren(w.befehl(dir.Pfad(), ziel) + " 2>&1");
      if (ersetzt) {
        EXPECT_EQ(lauf.ende.status, 0) << lauf.text;
        EXPECT_NE(Zustand(ziel), vorher);
        EXPECT_EQ(fs::status(ziel).permissions(), fs::perms::owner_read | fs::perms::group_read);
      } else {
        EXPECT_EQ(lauf.ende.status, 1) << lauf.text;
        EXPECT_NE(lauf.text.find(ziel.string()), std::string::npos) << lauf.text;
        EXPECT_EQ(Zustand(ziel), vorher);
      }
      // Nothing else was made: no temporary file, and no chart unless all seven could be written.
      const auto neueBilder = ersetzt && std::string(w.zielname).ends_with(".png") ? 6 : 0;
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.Pfad()), {}), dateienVorher + neueBilder);
    }
}

// A full disk: an 8 KiB tmpfs holds neither a year file nor a chart. Mounting one needs root;
// elsewhere the test is skipped.
TEST(FeindlicheZiele, VollerDatentraeger) {
  TempVerzeichnis dir;
  const std::string ort = "'" + dir.Pfad().string() + "'";
  if (test::ShellAusfuehren("mount -t tmpfs -o size=8k tmpfs " + ort + " 2>/dev/null").ende.status != 0)
    GTEST_SKIP() << "Ohne root kein kleines tmpfs: der volle Datenträger wird nicht geprüft.";
  struct Aushaengen {
    std::string ort;
    ~Aushaengen() { test::ShellAusfuehren("umount " + ort); }
  } aushaengen{ort};
  for (const Werkzeug& w : {kWerkzeuge[0], kWerkzeuge[2]}) {
    SCOPED_TRACE(w.name);
    const test::Ausgabe lauf = test::ShellAusfuehren(w.befehl(dir.Pfad(), dir.Pfad() / w.zielname) + " 2>&1");
    EXPECT_EQ(lauf.ende.status, 1) << lauf.text;
    EXPECT_NE(lauf.text.find("der Datenträger ist voll"), std::string::npos) << lauf.text;
    EXPECT_TRUE(fs::is_empty(dir.Pfad()));
  }
}

// SIGTERM while velmora-ephem computes: its temporary file (made before the computation) goes,
// and the program ends by the signal.
TEST(FeindlicheZiele, SignalLaesstKeineZwischendatei) {
  TempVerzeichnis dir;
  test::Prozess ephem({VELMORA_EPHEM, "--year", "2026", "--lat", "52", "--lon", "13", "--out",
                       (dir.Pfad() / "_2026.txt").string()});
  while (fs::is_empty(dir.Pfad())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ephem.Beenden();
  const test::Ende ende = ephem.Warten();
  EXPECT_EQ(ende.signal, SIGTERM);
  EXPECT_TRUE(fs::is_empty(dir.Pfad()));
}

}  // namespace
}  // namespace velmora
