/*
 * Checks the range computed for a month and year, where month 0 stands for the whole year. Bounds
 * are day numbers with the last day included, and the summer time dates fall on the last Sundays
 * of March and October.
 */
#include "sky/zeitraum.h"

#include <gtest/gtest.h>

#include "sky/tagesnummer.h"

namespace velmora {
namespace {

TEST(Zeitraum, TageImZeitraumNachMonatUndSchaltjahr) {
  struct Fall { int monat, jahr, tage; };
  // 2000 is a leap year and 2100 is not, so both sides of the century rule are covered.
  const Fall faelle[] = {{0, 2000, 366}, {0, 2001, 365}, {0, 2100, 365}, {2, 2000, 29},
                         {2, 2100, 28},  {2, 2001, 28},  {4, 2001, 30},  {12, 2001, 31}};
  for (const auto& f : faelle)
    EXPECT_EQ(ZeitraumSetzen(f.monat, f.jahr).TageImZeitraum, f.tage) << f.monat << "/" << f.jahr;
}

TEST(Zeitraum, JahrUndMonatsgrenzen) {
  const Zeitraum jahr = ZeitraumSetzen(0, 2000);
  EXPECT_EQ(jahr.JahrAnfang, 109514);
  EXPECT_EQ(jahr.JahrEnde, 109879);
  EXPECT_EQ(jahr.ZeitraumAnfang, 109514);
  EXPECT_EQ(jahr.ZeitraumEnde, 109879);

  const Zeitraum feb = ZeitraumSetzen(2, 2000);
  EXPECT_EQ(feb.ZeitraumAnfang, TagesNummerVon(1, 2, 2000));
  EXPECT_EQ(feb.ZeitraumEnde, 109573);

  const Zeitraum z2100 = ZeitraumSetzen(0, 2100);
  // Both ends belong to the year, so its 365 days differ by 364.
  EXPECT_EQ(z2100.JahrEnde - z2100.JahrAnfang, 364);
}

TEST(Zeitraum, SommerzeitSonntage) {
  struct Fall { int jahr; double beginn, ende; };
  // 1 January 2000 is 109514; 26 March is 85 days later, which gives 109599.
  const Fall faelle[] = {{2000, 109599, 109816},  // 26 March, 29 October
                         {2001, 109963, 110180},  // 25 March, 28 October
                         {2100, TagesNummerVon(28, 3, 2100), TagesNummerVon(31, 10, 2100)}};
  for (const auto& f : faelle) {
    const Zeitraum z = ZeitraumSetzen(0, f.jahr);
    EXPECT_EQ(z.SommerzeitBeginn, f.beginn) << f.jahr;
    EXPECT_EQ(z.SommerzeitEnde, f.ende) << f.jahr;
  }
}

}  // namespace
}  // namespace velmora
