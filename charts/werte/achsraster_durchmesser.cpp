/*
 * Describes the diameter chart's value axis, 0 to 70 arcseconds in steps of 10, and passes it to
 * Wertraster for drawing.
 */
#include <string>

#include "charts/werte/achsraster.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {
std::string Bogensekunden(int v) { return werte::MitBlanks(std::to_string(v) + "\"", 4); }
}  // namespace

void AchsrasterDurchmesser(Leinwand& c, const Lage& lage) {
  werte::Wertraster(c, lage, {0, 70, 10, 2.5, werte::HoeheDurchmesser, Bogensekunden, false});
}

}  // namespace velmora
