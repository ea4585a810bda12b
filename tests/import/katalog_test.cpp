/*
 * Checks that the object catalogue is read in groups of three lines, name, right ascension and
 * declination, and that a missing file is an error while an empty one gives an empty list.
 */
#include "import/katalog.h"

#include <gtest/gtest.h>

#include "tests/support/testdateien.h"

namespace velmora {
namespace {

using test::TempVerzeichnis;

TEST(Katalog, GruppenVonDreiZeilen) {
  TempVerzeichnis ordner;
  // The literal is split behind \xfc because the following c would be taken as another hex digit.
  // The byte is a Windows-1252 ü and must arrive as UTF-8; CRLF and LF are mixed on purpose.
  const auto k = LiesKatalog(ordner.Schreiben("OBJEKTE.TXT", "M 31\r\n00 42 44\r\n+41 16\r\n"
                                                          "M\xfc" "ckennebel\n05 35\n-05 27\nVega\r\n"));
  ASSERT_TRUE(k.Ok());
  ASSERT_EQ(k->size(), 3u);
  EXPECT_EQ((*k)[0].Name, "M 31");
  EXPECT_EQ((*k)[0].Rektaszension, "00 42 44");
  EXPECT_EQ((*k)[0].Deklination, "+41 16");
  EXPECT_EQ((*k)[1].Name, "Mückennebel");
  EXPECT_EQ((*k)[2].Name, "Vega");  // an incomplete last group: empty coordinates
  EXPECT_EQ((*k)[2].Rektaszension, "");
  EXPECT_EQ((*k)[2].Deklination, "");
}

TEST(Katalog, FehlendeOderLeereDatei) {
  TempVerzeichnis ordner;
  const auto fehlt = LiesKatalog(ordner.Pfad() / "OBJEKTE.TXT");
  ASSERT_FALSE(fehlt.Ok());
  EXPECT_EQ(fehlt.Meldung(), "Die Objektdatei OBJEKTE.TXT kann nicht gelesen werden.");
  const auto leer = LiesKatalog(ordner.Schreiben("OBJEKTE.TXT", ""));
  ASSERT_TRUE(leer.Ok());
  EXPECT_TRUE(leer->empty());
}

}  // namespace
}  // namespace velmora
