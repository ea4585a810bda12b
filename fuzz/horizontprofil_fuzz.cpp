// Fuzz target of the horizon profile reader: the fuzzed bytes are a profile file's text. A profile
// read must give, at every azimuth, an altitude between its lowest and highest point's: the edge
// runs straight between the points, round the circle.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/horizontdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const auto profil = velmora::HorizontprofilLesen(text, "horizont.txt");
  if (!profil) {
    if (profil.Meldung().find("horizont.txt") == std::string_view::npos) std::abort();
    return 0;
  }
  const auto& punkte = profil->Punkte();
  const auto [tief, hoch] = std::minmax_element(
      punkte.begin(), punkte.end(), [](const auto& a, const auto& b) { return a.Hoehe < b.Hoehe; });
  for (double azimut = -0.5; azimut <= 360.5; azimut += 0.25) {
    const double h = profil->HoeheBei(azimut);
    if (!(h >= tief->Hoehe - 1e-9 && h <= hoch->Hoehe + 1e-9)) std::abort();
  }
  for (const auto& p : punkte)
    if (profil->HoeheBei(p.Azimut) < tief->Hoehe || !(p.Azimut >= 0 && p.Azimut < 360)) std::abort();
  return 0;
}
