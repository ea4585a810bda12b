// The entry dialog's coordinate fields: a place spread over them rounded to the second, and the
// fields read back, with their limits.
#include "app/eigenes_objekt.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace velmora {
namespace {

// Joins all seven fields into one string so that a single comparison covers them. The sign comes
// from Negativ, not from Grad, since an integer 0 could not carry the minus of a place such as -00
// 30 00.
std::string Text(const SternortFelder& f) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %c%02d %02d %02d", f.Stunden, f.Minuten, f.Sekunden,
                f.Negativ ? '-' : '+', f.Grad, f.Bogenminuten, f.Bogensekunden);
  return text;
}

// Rounding has to come before the split into fields: 59.6 s becomes 60 and must carry through the
// minutes into the hour. 23.99999 h lies 0.036 s short of 24 h and wraps to 0; -0.0001° is -0.36",
// which rounds to zero.
TEST(SternortFelder, GerundetMitUebertrag) {
  const struct {
    Sternort ort;
    const char* felder;
  } faelle[] = {
      {{5 + 35 / 60.0 + 17 / 3600.0, -(5 + 23 / 60.0 + 28 / 3600.0)}, "05:35:17 -05 23 28"},
      {{5 + 59 / 60.0 + 59.6 / 3600, 41 + 59 / 60.0 + 59.6 / 3600}, "06:00:00 +42 00 00"},  // carried upward
      {{23.99999, 0}, "00:00:00 +00 00 00"},  // 24 h is 0 h
      {{12, -0.0001}, "12:00:00 +00 00 00"},  // rounds to no sign: a "-00 00 00" would be odd
      {{0, -90}, "00:00:00 -90 00 00"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Text(FelderVon(f.ort)), f.felder) << f.ort.Rektaszension;
}

TEST(SternortFelder, ZurueckGelesen) {
  // The sign covers the whole sum: -(5° + 23' + 28") is about -5.391°, not -5° + 23' 28".
  const auto m42 = SternortAusFeldern({5, 35, 17, true, 5, 23, 28});
  ASSERT_TRUE(m42) << m42.Meldung();
  EXPECT_DOUBLE_EQ(m42->Rektaszension, 5 + 35 / 60.0 + 17 / 3600.0);
  EXPECT_DOUBLE_EQ(m42->Deklination, -(5 + 23 / 60.0 + 28 / 3600.0));
  // The last values still accepted; one arc second beyond the pole fails below.
  EXPECT_TRUE(SternortAusFeldern({23, 59, 59, false, 90, 0, 0}));
  EXPECT_TRUE(SternortAusFeldern({0, 0, 0, true, 90, 0, 0}));

  // A field of -1 counts as not filled in and appears as "__".
  const struct {
    SternortFelder felder;
    const char* meldung;
  } falsch[] = {
      {{24, 0, 0, false, 0, 0, 0}, "Die Rektaszension 24:00:00 ist ungültig"},
      {{0, 60, 0, false, 0, 0, 0}, "Die Rektaszension 00:60:00 ist ungültig"},
      {{0, -1, 0, false, 0, 0, 0}, "Die Rektaszension 00:__:00 ist unvollständig"},
      {{0, 0, 0, true, 90, 0, 1}, "Die Deklination -90°00'01\" ist ungültig"},
      {{0, 0, 0, false, 10, 0, 60}, "Die Deklination +10°00'60\" ist ungültig"},
      {{0, 0, 0, false, -1, 0, 0}, "Die Deklination +__°00'00\" ist unvollständig"},
  };
  for (const auto& f : falsch) {
    const auto ort = SternortAusFeldern(f.felder);
    ASSERT_FALSE(ort) << f.meldung;
    // Compares only the beginning, leaving the rest of the message free.
    EXPECT_EQ(ort.Meldung().rfind(f.meldung, 0), 0u) << ort.Meldung();
  }
}

}  // namespace
}  // namespace velmora
