// The phenomena of Jupiter's four great satellites: transits (D) and shadow transits (S) across
// the disc, occultations behind it (B) and eclipses in its shadow (V). An occultation and an
// eclipse of the same satellite that overlap are one event, "BV" or "VB" by the kind of its
// begin and of its end.
#pragma once

#include <string>
#include <vector>

#include "ephem/bahnen.h"
#include "sky/jupitermonde.h"

namespace velmora::ephem {

struct Mondereignis {
  int Mond = 0;       // 1 Io, 2 Europa, 3 Ganymed, 4 Kallisto
  std::string Art;    // "D", "S", "B", "V", "BV" or "VB"
  double Beginn = 0;  // UT; contacts of the satellite's centre with the limb or the shadow
  double Ende = 0;
};

// Every phenomenon that begins in [vonUt, bisUt], ordered by its begin, whether or not it can be
// seen from anywhere. The Bahnen must cover one day more on either side.
std::vector<Mondereignis> Mondereignisse(const Bahnen& bahnen, double vonUt, double bisUt);

// The same in pieces that can run side by side: piece `teil` (0..kMondereignisTeile − 1) finds
// the events of one satellite either before or behind the disc or in or before the shadow;
// MondereignisseOrdnen joins the pieces, in the order of `teil`, into the list above.
inline constexpr int kMondereignisTeile = 8;
std::vector<Mondereignis> MondereignisTeil(const Bahnen& bahnen, int teil, double vonUt,
                                           double bisUt);
std::vector<Mondereignis> MondereignisseOrdnen(std::vector<Mondereignis> ereignisse);

// Joins each overlapping occultation and eclipse of one satellite; keeps the order by begin.
std::vector<Mondereignis> BedeckungUndVerfinsterungVerbinden(std::vector<Mondereignis> ereignisse);

}  // namespace velmora::ephem
