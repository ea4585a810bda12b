/*
 * Computes the day numbers that bound a year or one of its months, plus the clock-change Sundays,
 * from the calendar alone.
 */
#include "sky/zeitraum.h"

#include "sky/tagesnummer.h"

namespace velmora {

namespace {
int TageIm(int monat, int jahr) {
  constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month 0 must leave before the lookup, whose index would be -1.
  if (monat == 0) return IstSchaltjahr(jahr) ? 366 : 365;
  if (monat == 2 && IstSchaltjahr(jahr)) return 29;
  return kTage[monat - 1];
}

// The last Sunday on or before the given day of the given month.
double LetzterSonntag(int tag, int monat, int jahr) {
  // 31 March 2026 is a Tuesday, so two steps back give the 29th.
  double d = TagesNummerVon(tag, monat, jahr);
  while (Wochentag(d) != 0) d -= 1;
  return d;
}
}  // namespace

bool IstSchaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

Zeitraum ZeitraumSetzen(int monat, int jahr) {
  Zeitraum z;
  // A month outside 0..12 becomes the whole year, which keeps TageIm inside its table.
  z.Monat = (monat >= 0 && monat <= 12) ? monat : 0;
  z.TageImZeitraum = TageIm(z.Monat, jahr);
  z.JahrAnfang = TagesNummerVon(1, 1, jahr);
  z.JahrEnde = TagesNummerVon(31, 12, jahr);
  if (z.Monat >= 1) {
    z.ZeitraumAnfang = TagesNummerVon(1, z.Monat, jahr);
    z.ZeitraumEnde = TagesNummerVon(z.TageImZeitraum, z.Monat, jahr);
  } else {
    z.ZeitraumAnfang = z.JahrAnfang;
    z.ZeitraumEnde = z.JahrEnde;
  }
  z.SommerzeitBeginn = LetzterSonntag(31, 3, jahr);
  z.SommerzeitEnde = LetzterSonntag(31, 10, jahr);
  return z;
}

}  // namespace velmora
