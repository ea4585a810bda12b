// Making a folder with the folders above it, and the German reason when that cannot be done.
#include "platform/ordner.h"

#include <gtest/gtest.h>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TempVerzeichnis;

TEST(OrdnerAnlegen, LegtFehlendeOrdnerAnUndNimmtVorhandene) {
  TempVerzeichnis dir;
  const fs::path ziel = dir.Pfad() / "a" / "b";
  EXPECT_TRUE(OrdnerAnlegen(ziel, "Der Ordner"));
  EXPECT_TRUE(fs::is_directory(ziel));
  EXPECT_TRUE(OrdnerAnlegen(ziel, "Der Ordner"));
}

// A file on the path fails the same way whether it is the folder's own place (EEXIST) or a
// folder above it (ENOTDIR).
TEST(OrdnerAnlegen, DateiImPfadNenntDenGrund) {
  TempVerzeichnis dir;
  const fs::path datei = dir.Schreiben("datei", "x");
  for (const fs::path& ziel : {datei, datei / "x" / "y"}) {
    const auto angelegt = OrdnerAnlegen(ziel, "Der Datenordner");
    ASSERT_FALSE(angelegt) << ziel;
    EXPECT_EQ(angelegt.Meldung(), "Der Datenordner „" + ziel.string() +
                                      "“ kann nicht angelegt werden: ein Teil des Pfades ist kein Ordner.");
  }
}

}  // namespace
}  // namespace velmora
