/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions, and the refusal of text
 * that is malformed or has no byte there.
 */
#include "sky/text1252.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Text1252, JedesZeichenHinUndZurueck) {
  // The five unassigned bytes keep their code one way and are refused the other way.
  for (int b = 0x20; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    // 0x7F is a control character, refused on the way back like the five unassigned bytes.
    const bool belegt = b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
    const auto zurueck = Utf8ZuWindows1252(Windows1252ZuUtf8(byte));
    if (belegt) {
      ASSERT_TRUE(zurueck) << b;
      EXPECT_EQ(*zurueck, byte) << b;
    } else {
      EXPECT_FALSE(zurueck) << b;
    }
  }
  EXPECT_EQ(Windows1252ZuUtf8("\x80 \xB0 \x81"), "€ ° \xC2\x81");
  EXPECT_TRUE(InWindows1252(U'€'));
  EXPECT_FALSE(InWindows1252(U'東'));
}

TEST(Text1252, UngueltigesUtf8) {
  // Cut-off sequences, an overlong form (C1 81) and a stray continuation byte fail, as does a tab.
  for (const char* text : {"\xC3", "\xC3(", "\xC1\x81", "\xE2\x82", "\xF0\x9F\x98\x80", "\x80", "a\tb", "東"})
    EXPECT_FALSE(Utf8ZuWindows1252(text)) << text;
  EXPECT_EQ(*Utf8ZuWindows1252("Köln – ½"), "K\xF6ln \x96 \xBD");
}

}  // namespace
}  // namespace velmora
