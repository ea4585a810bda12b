#include "import/felder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "import/feldleser.h"
#include "import/schnelle_felder.h"

namespace velmora {
namespace {

TEST(Felder, ErstesFeld) {
  EXPECT_EQ(ErstesFeld("a\tb"), "a");
  EXPECT_EQ(ErstesFeld("ohne Tab"), "ohne Tab");
  EXPECT_EQ(ErstesFeld("\tb"), "");
}

TEST(Felder, ZeitFeld) {
  EXPECT_EQ(ZeitFeld("None", 12.0), 12.0);
  EXPECT_EQ(ZeitFeld("-", 0.0), 0.0);
  EXPECT_EQ(ZeitFeld("--:--", 12.0), 12.0);
  EXPECT_DOUBLE_EQ(*ZeitFeld("05:30", 0.0), 5.5);
  EXPECT_DOUBLE_EQ(*ZeitFeld("23:59", 0.0), 23 + 59.0 / 60);
  EXPECT_DOUBLE_EQ(*ZeitFeld("24:00", 0.0), 24.0);  // not reduced to a range
  EXPECT_DOUBLE_EQ(*ZeitFeld("07h15", 0.0), 7.25);  // the separator is not looked at
  EXPECT_DOUBLE_EQ(*ZeitFeld("07:15:59", 0.0), 7.25);  // nor are seconds
  for (std::string_view schlecht : {"", "7:30", "ab:cd", "12", "12:3x"})
    EXPECT_FALSE(ZeitFeld(schlecht, 0.0).has_value()) << schlecht;
}

TEST(Felder, ZahlenMitPunkt) {
  EXPECT_EQ(PunktZuKomma("-1.25"), "-1,25");
  EXPECT_EQ(PunktZuKomma("3"), "3");
  EXPECT_EQ(PunktZuKomma("1.2.3"), "1,2.3");
  struct Fall { std::string_view text; double wert; };
  const Fall gut[] = {{"-1.25", -1.25}, {"3", 3}, {"+0.5", 0.5}, {"1.5e3", 1500},
                      {"2.5E-2", 0.025}, {" 4.75 ", 4.75}, {".5", 0.5}};
  for (const auto& f : gut) EXPECT_DOUBLE_EQ(*KommaZahl(PunktZuKomma(f.text)), f.wert) << f.text;
  for (std::string_view schlecht : {"", "-", "abc", "1.2.3", "1e", "nan", "inf", "1e999", "1,5x"})
    EXPECT_FALSE(KommaZahl(PunktZuKomma(schlecht)).has_value()) << schlecht;
}

TEST(Felder, Datum) {
  EXPECT_EQ(*DatumFeld("01.01.2000"), 109514);
  EXPECT_EQ(*DatumFeld("29/02/2000"), 109573);  // characters 3 and 6 are not looked at
  EXPECT_EQ(*DatumFeld("31.12.2100"), 146403);
  for (std::string_view schlecht : {"", "1.1.2000", "32.01.2000", "01.13.2000", "00.01.2000",
                                    "xx.01.2000", "01.01.", "31.04.2001",
                                    "29.02.2001", "29.02.2100"})
    EXPECT_FALSE(DatumFeld(schlecht).has_value()) << schlecht;
}

TEST(Felder, GanzeZahl) {
  EXPECT_EQ(*GanzeZahl("255"), 255);
  EXPECT_EQ(*GanzeZahl(" -7"), -7);
  for (std::string_view schlecht : {"", "+", "1 ", "0x1", "99999999999999999999"})
    EXPECT_FALSE(GanzeZahl(schlecht).has_value()) << schlecht;
}

// The inline forms must give the very double of the long way, or leave the text to it.
TEST(SchnelleFelder, ZahlBitgleichMitDemLangenWeg) {
  for (std::string_view text : {"0.1", "0.3", "-0.5", "-2.67", "4.2428", "361088", "-0.000", "1.005",
                                "123456789012345", "9007199.25474099", "0.00000000000001",
                                "-169.2", "1985.5"}) {
    std::size_t laenge = 0;
    const auto schnell = schnell::ZahlVorne(text, laenge);
    const auto lang = KommaZahl(PunktZuKomma(text));
    ASSERT_TRUE(schnell.has_value()) << text;
    ASSERT_TRUE(lang.has_value()) << text;
    EXPECT_EQ(laenge, text.size()) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*schnell), std::bit_cast<std::uint64_t>(*lang)) << text;
  }
  // Other forms: no number, or one that ends before the text does.
  struct Fall { std::string_view text; std::size_t laenge; };
  const Fall anders[] = {{"", 0},     {"-", 0},    {"+1", 0},    {" 1", 0},   {"1.", 0},
                         {".5", 0},   {"1 ", 1},   {"1,5", 1},   {"1e3", 1},  {"1.2.3", 3},
                         {"1234567890123456", 0},  {"0.1234567890123456", 0}};
  for (const auto& f : anders) {
    std::size_t laenge = 0;
    const auto z = schnell::ZahlVorne(f.text, laenge);
    EXPECT_EQ(z ? laenge : 0, f.laenge) << f.text;
  }
}

TEST(SchnelleFelder, FeldLaengeAnAllenStellen) {
  // The TAB at every place of the first words, behind bytes next to its code and with the high
  // bit set, which a careless zero-byte test takes for a TAB.
  for (const char vorher : {'x', '\x08', '\x0a', '\x89', '\xe4', '\xff'})
    for (std::size_t tab = 0; tab < 20; ++tab) {
      std::string zeile(tab, vorher);
      zeile += "\t1\t2";
      EXPECT_EQ(schnell::FeldLaenge(zeile), tab) << static_cast<int>(vorher);
      EXPECT_EQ(schnell::FeldLaenge(std::string_view(zeile).substr(0, tab)), tab);  // no TAB
    }
}

// Feldleser reads the usual forms in place; it must see where the field ends, and leave every
// other form to the full conversions.
TEST(Feldleser, SchnellerWegSiehtDasFeldende) {
  constexpr double kFehler = -99;  // the field is reported
  struct Fall { std::string_view zeile; bool zeit; double wert; };
  const Fall faelle[] = {
      {"12:34\t5", true, 12 + 34.0 / 60}, {"12:34", true, 12 + 34.0 / 60},
      {"12\t34\t5", true, kFehler},      {"12:3\t4", true, 12 + 3.0 / 60},
      {"12:345\t", true, 12 + 34.0 / 60}, {"-\t1", true, 7.0},  // the default
      {"-0.5\tx", false, -0.5},           {"1.5.3\t", false, kFehler},
      {"1.\t", false, 1.0},               {".5", false, 0.5},
      {"1e3\t", false, 1000.0},           {"1 \t", false, 1.0},
      {"1\t2", false, 1.0},               {"1234567890123456\t", false, 1234567890123456.0},
  };
  for (const auto& f : faelle) {
    Datumsleser daten;
    Feldleser felder(f.zeile, daten);
    const double wert = f.zeit ? felder.Zeit(7.0) : felder.Zahl();
    if (f.wert == kFehler) {
      EXPECT_TRUE(felder.Fehler().has_value()) << f.zeile;
    } else {
      EXPECT_FALSE(felder.Fehler().has_value()) << f.zeile;
      EXPECT_EQ(wert, f.wert) << f.zeile;
    }
  }
}

TEST(Felder, DatumsleserWieDatumFeld) {
  // Across month and year ends, a day the remembered month lacks, and dates in other forms.
  Datumsleser leser;
  for (std::string_view text : {"30.12.2025", "31.12.2025", "01.01.2026", "31.01.2026",
                                "28.02.2026", "29.02.2026", "30.04.2026", "31.04.2026",
                                " 1.05.2026", "02.05.2026", "00.05.2026", "02.05.2026x",
                                "02/05/2026", "02.05.", "29.02.2028"}) {
    const auto erwartet = DatumFeld(text);
    const auto wert = leser.Datum(text);
    EXPECT_EQ(wert, erwartet) << text;
  }
}

}  // namespace
}  // namespace velmora
