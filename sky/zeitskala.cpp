/*
 * Moves a MEZ minute count by whole hours onto the scale's clock; only MezMesz needs the year's
 * summer-time Sundays.
 */
#include "sky/zeitskala.h"

#include <cmath>

#include "sky/tagesnummer.h"

namespace velmora {

Uhrminute AufUhr(double mezMinute, Zeitskala skala) {
  if (skala == Zeitskala::Ut) return {mezMinute - 60, "UT"};
  if (skala == Zeitskala::Mez) return {mezMinute, "MEZ"};
  const Zeitraum z = ZeitraumSetzen(0, KalendertagVon(std::floor(mezMinute / 1440)).Jahr);
  // Both changes fall 120 minutes after the Sunday's 0:00 MEZ.
  const double beginn = z.SommerzeitBeginn * 1440 + 120, ende = z.SommerzeitEnde * 1440 + 120;
  if (mezMinute >= beginn && mezMinute < ende) return {mezMinute + 60, "MESZ"};
  return {mezMinute, "MEZ"};
}

}  // namespace velmora
