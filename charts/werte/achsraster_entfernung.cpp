/*
 * Describes the distance axis, 0 to 32 AU in steps of 2, with a subdivision of 0.5 that quarters
 * each step.
 */
#include <string>

#include "charts/werte/achsraster.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {
std::string Astronomische(int v) { return std::to_string(v) + " AU"; }
}  // namespace

void AchsrasterEntfernung(Leinwand& c, const Lage& lage) {
  werte::Wertraster(c, lage, {0, 32, 2, 0.5, werte::HoeheEntfernung, Astronomische, true});
}

}  // namespace velmora
