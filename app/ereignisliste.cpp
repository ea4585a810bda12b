#include "app/ereignisliste.h"

#include <algorithm>

#include "ephem/himmelsjahr.h"
#include "ephem/zeit.h"

namespace velmora {

namespace {

// The events of the kind's bodies among `wahre`, each on the curve of its body.
std::vector<Ereignis> DerArt(const std::vector<ephem::Koerper>& koerper, const Jahresereignisse& wahre) {
  std::vector<Ereignis> aus;
  for (const ephem::Eigenereignis& e : wahre.Ereignisse) {
    const auto k = std::find(koerper.begin(), koerper.end(), e.K);
    if (k == koerper.end()) continue;
    // The day number of the MEZ moment: day numbers count from 0:00 UT of their JDN.
    aus.push_back({e.Ut + 0.5 - kJdnDerTagesNummerNull + ephem::kMezMinusUt, e.Art, e.Wert,
                   static_cast<int>(k - koerper.begin())});
  }
  NachDatum(aus);
  return aus;
}

}  // namespace

Jahresereignisse JahresereignisseVon(const velmora::Zeitraum& zeitraum,
                                     const std::vector<ephem::Koerper>& koerper) {
  const double von = ephem::MezTagesbeginn(JdnVon(zeitraum.JahrAnfang));
  const double bis = ephem::MezTagesbeginn(JdnVon(zeitraum.JahrEnde) + 1);
  ephem::Arbeitsteilung teilung(1);
  const ephem::Himmel himmel(von - ephem::kSuchrandTage, bis + ephem::kSuchrandTage, teilung, koerper);
  Jahresereignisse aus{zeitraum.JahrAnfang, {}};
  // In the order of AlleKoerper whatever the order asked for: events of one moment then keep
  // their order under the sort, as among all bodies.
  for (ephem::Koerper k : ephem::AlleKoerper())
    if (std::find(koerper.begin(), koerper.end(), k) != koerper.end())
      for (const ephem::Eigenereignis& e : ephem::Eigenereignisse(himmel, k, von, bis))
        aus.Ereignisse.push_back(e);
  std::stable_sort(aus.Ereignisse.begin(), aus.Ereignisse.end(),
                   [](const ephem::Eigenereignis& a, const ephem::Eigenereignis& b) { return a.Ut < b.Ut; });
  return aus;
}

std::vector<Ereignis> Ereignisliste(const Objektart& art, const Jahrestabellen& t,
                                    const velmora::Zeitraum& zeitraum, const Jahresereignisse* wahre) {
  const std::vector<ephem::Koerper> koerper = art.Ephemeridenkoerper();
  if (koerper.empty()) return art.Ereignisse(t);
  if (wahre && wahre->JahrAnfang == zeitraum.JahrAnfang) return DerArt(koerper, *wahre);
  return DerArt(koerper, JahresereignisseVon(zeitraum, koerper));
}

Markenquelle MarkenVon(const Objektart& art, const std::shared_ptr<const Jahresereignisse>& wahre) {
  const std::vector<ephem::Koerper> koerper = art.Ephemeridenkoerper();
  if (!wahre || koerper.empty())
    return [&art](const Jahrestabellen& t, Diagramm d) { return art.Ereignisse(t, d); };
  return [alle = DerArt(koerper, *wahre)](const Jahrestabellen&, Diagramm d) {
    std::vector<Ereignis> aus;
    for (const Ereignis& e : alle)
      if (EreignisDiagramm(e.Art) == d) aus.push_back(e);
    return aus;
  };
}

}  // namespace velmora
