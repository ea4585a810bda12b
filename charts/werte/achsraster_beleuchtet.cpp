/*
 * Gives the shared Wertraster a percent scale through two small functions, for heights and labels.
 */
#include <string>

#include "charts/werte/achsraster.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {
// The height function takes a fraction: 50 percent goes in as 0.5.
int HoeheProzent(double prozent) { return werte::HoeheLeuchtteil(prozent / 100); }
std::string Prozent(int v) { return std::to_string(v) + "%"; }
}  // namespace

void AchsrasterBeleuchtet(Leinwand& c, const Lage& lage) {
  werte::Wertraster(c, lage, {0, 100, 10, 2.5, HoeheProzent, Prozent, true});
}

}  // namespace velmora
