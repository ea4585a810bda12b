// Lunar eclipses: the Moon in the Earth's penumbra and umbra, seen from the Earth's centre (the
// contacts are the same moments everywhere). The shadow is that of an Earth enlarged by 1/85 of
// its radius for its atmosphere (Danjon's rule, as in the canons since 1951).
#pragma once

#include <optional>
#include <vector>

#include "ephem/sonnenfinsternis.h"

namespace velmora::ephem {

struct Kontaktpaar {
  double BeginnUt = 0, EndeUt = 0;  // JD UT
};

struct Mondfinsternis {
  Finsternisart Art = Finsternisart::Halbschatten;  // penumbral, partial or total
  double MaximumUt = 0;  // the Moon's centre nearest the shadow's axis
  Kontaktpaar Halbschatten;                 // the Moon's limb touches the penumbra (P1, P4)
  std::optional<Kontaktpaar> Kernschatten;  // … the umbra (U1, U4)
  std::optional<Kontaktpaar> Totalitaet;    // the Moon wholly in the umbra (U2, U3)
  double Groesse = 0;  // the umbra's magnitude at the maximum: the share of the Moon's diameter
                       // inside it (negative: outside by that much)
  double HalbschattenGroesse = 0;  // the same for the penumbra
};

// The eclipses whose maximum falls in [vonUt, bisUt]; `himmel` must reach half a day beyond.
std::vector<Mondfinsternis> SucheMondfinsternisse(const Himmel& himmel, double vonUt,
                                                  double bisUt);

}  // namespace velmora::ephem
