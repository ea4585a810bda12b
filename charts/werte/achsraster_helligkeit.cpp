#include <string>

#include "charts/werte/achsraster.h"
#include "charts/werte/werthoehen.h"
#include "charts/werte/wertraster.h"
#include "sky/objekte.h"

namespace velmora {

namespace {
std::string Magnitude(int mag) { return werte::MitBlanks(std::to_string(mag) + " m", 5); }
}  // namespace

void AchsrasterHelligkeit(Leinwand& c, const Lage& lage) {
  // The Moon is far brighter than any planet, so it gets a range of its own.
  const werte::Wertachse mond{-20, 0, 1, 0.25, werte::HoeheMondHelligkeit, Magnitude, false};
  const werte::Wertachse andere{-6, 14, 1, 0.25, werte::HoeheHelligkeit, Magnitude, false};
  werte::Wertraster(c, lage, lage.Objekt == kErdmond ? mond : andere);
}

}  // namespace velmora
