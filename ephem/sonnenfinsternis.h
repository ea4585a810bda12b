// Solar eclipses: where the Moon's shadow falls at the greatest eclipse and of which kind it is
// there, and what one site sees: the contacts, the maximum, the share of the Sun's disc covered
// and the Sun's altitude. Contacts and maxima are those of the apparent discs seen from the site.
#pragma once

#include <optional>
#include <vector>

#include "ephem/himmel.h"
#include "ephem/horizont.h"

namespace velmora::ephem {

enum class Finsternisart { Halbschatten, Partiell, Ringfoermig, Total };

struct OertlicheSonnenfinsternis {
  Finsternisart Art = Finsternisart::Partiell;  // at the maximum: total, annular or partial
  double BeginnUt = 0, MaximumUt = 0, EndeUt = 0;  // first contact, least distance of the
                                                   // centres, last contact (JD UT)
  std::optional<double> ZentralBeginnUt, ZentralEndeUt;  // second and third contact
  double Bedeckung = 0;  // share of the Sun's disc covered at the maximum, 0..1
  double Hoehe = 0;      // the Sun's apparent altitude at the maximum (refraction), radians
  bool Sichtbar = false;  // the Sun's upper limb stands above the horizon at some moment from
                          // the first to the last contact
  std::optional<double> AufgangUt, UntergangUt;  // the Sun rises or sets eclipsed
};

struct Sonnenfinsternis {
  double GroessteUt = 0;  // greatest eclipse: the shadow's axis nearest the Earth's centre
  Finsternisart Art = Finsternisart::Partiell;  // the kind there (total, annular or partial)
  std::optional<OertlicheSonnenfinsternis> Ort;  // none where the Moon does not touch the Sun
};

// The eclipses whose greatest eclipse falls in [vonUt, bisUt]; `himmel` must reach half a day
// beyond. With a `beobachter` each says what it looks like there.
std::vector<Sonnenfinsternis> SucheSonnenfinsternisse(const Himmel& himmel, double vonUt,
                                                      double bisUt, const Beobachter* beobachter);

}  // namespace velmora::ephem
