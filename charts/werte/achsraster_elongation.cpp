/*
 * Describes the elongation axis, −180° to 180° in steps of 20, so that 0° gets a label: −180 + 9 ·
 * 20.
 */
#include <string>

#include "charts/werte/achsraster.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertraster.h"

namespace velmora {

namespace {
std::string Grad(int v) { return std::to_string(v) + "°"; }
}  // namespace

void AchsrasterElongation(Leinwand& c, const Lage& lage) {
  werte::Wertraster(c, lage, {-180, 180, 20, 5, werte::HoeheElongation, Grad, true});
}

}  // namespace velmora
