/*
 * Collects a year's sky events from eight searches that share one set of precomputed places. The
 * year's limits are turned into UT first, then the places are tabulated with a margin on both
 * sides, and each search reads them through the same Suchjahr. Events outside the limits are
 * dropped before the final sort.
 */
#include "ephem/himmelsjahr.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "ephem/finsternisse.h"
#include "ephem/jahresrechnung.h"
#include "ephem/zeit.h"

namespace velmora::ephem {

const char* RubrikName(Rubrik r) {
  constexpr std::array<const char*, 7> kNamen = {"Finsternisse", "Mond",           "Planeten",
                                                 "Konjunktionen", "Bedeckungen",   "Meteorströme",
                                                 "Jahreszeiten"};
  return kNamen.at(static_cast<std::size_t>(r));
}

Himmelsjahr HimmelsjahrVon(int jahr, const std::optional<Standort>& ort, Zeitskala skala) {
  const Tagesfolge tage = JahrAlsTagesfolge(jahr);
  const double von = MezTagesbeginn(tage.ErsterJdn);
  const double bis = MezTagesbeginn(tage.ErsterJdn + tage.Tage);
  Arbeitsteilung teilung(1);
  const Himmel himmel(von - kSuchrandTage, bis + kSuchrandTage, teilung);
  Himmelsjahr ergebnis{jahr, ort, {}};
  // Points into ergebnis.Ort and refers to himmel, so both must stay put until the last search has
  // run.
  const Suchjahr such{himmel, jahr, von, bis, ergebnis.Ort ? &*ergebnis.Ort : nullptr, skala};
  using Teil = std::vector<Himmelsereignis> (*)(const Suchjahr&);
  constexpr std::array<Teil, 8> kTeile = {&Sonnenfinsternisse, &Mondfinsternisse, &Bedeckungen,
                                          &Jahreszeiten,       &Mondereignisse,   &Planetenereignisse,
                                          &Konjunktionen,      &Meteorstroeme};
  for (Teil teil : kTeile)
    for (Himmelsereignis& e : teil(such))
      if (e.Ut >= von && e.Ut < bis) ergebnis.Ereignisse.push_back(std::move(e));
  // Stable, so events at the same moment keep the order of kTeile.
  std::stable_sort(ergebnis.Ereignisse.begin(), ergebnis.Ereignisse.end(),
                   [](const Himmelsereignis& a, const Himmelsereignis& b) { return a.Ut < b.Ut; });
  return ergebnis;
}

}  // namespace velmora::ephem
