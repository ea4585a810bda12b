/*
 * Formats into fixed stack buffers; the day-number forms first reduce to a calendar date or a
 * minute of the day.
 */
#include "sky/textformen.h"

#include <cmath>
#include <cstdio>

namespace velmora {

std::string DatumText(const Kalendertag& t) {
  char text[16];
  // The remainders cap each field's width, so even out-of-range values fit the buffer.
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.Tag % 100, t.Monat % 100, t.Jahr % 10000);
  return text;
}

std::string DatumText(double datum) { return DatumText(KalendertagVon(datum)); }

std::string UhrzeitDerMinute(int minute) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minute / 60 % 100, minute % 60);
  return text;
}

std::string UhrzeitText(double datum) {
  return UhrzeitDerMinute(static_cast<int>(std::lround((datum - std::floor(datum)) * 1440)) % 1440);
}

double AufMinute(double datum) { return std::floor(datum * 1440 + 0.5) / 1440; }

std::string ZahlText(double wert, int stellen) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", stellen, std::fabs(wert));
  std::string zahl = text;
  if (const auto punkt = zahl.find('.'); punkt != std::string::npos) zahl[punkt] = ',';
  // Tests the rounded digits, not the value: −0.04 with one decimal gives "0,0" and gets no sign.
  const bool negativ = wert < 0 && zahl.find_first_not_of("0,") != std::string::npos;
  return negativ ? "−" + zahl : zahl;
}

}  // namespace velmora
