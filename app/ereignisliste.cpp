#include "app/ereignisliste.h"

#include "ephem/eigenereignisse.h"
#include "ephem/himmelsjahr.h"
#include "ephem/zeit.h"

namespace velmora {

std::vector<Ereignis> Ereignisliste(const Objektart& art, const Jahrestabellen& t,
                                    const velmora::Zeitraum& zeitraum) {
  const std::vector<ephem::Koerper> koerper = art.Ephemeridenkoerper();
  if (koerper.empty()) return art.Ereignisse(t);
  const long long ersterJdn = JdnVon(zeitraum.JahrAnfang);
  const double von = ephem::MezTagesbeginn(ersterJdn);
  const double bis = ephem::MezTagesbeginn(JdnVon(zeitraum.JahrEnde) + 1);
  ephem::Arbeitsteilung teilung(1);
  const ephem::Himmel himmel(von - ephem::kSuchrandTage, bis + ephem::kSuchrandTage, teilung);
  std::vector<Ereignis> aus;
  for (std::size_t i = 0; i < koerper.size(); ++i)
    for (const ephem::Eigenereignis& e : ephem::Eigenereignisse(himmel, koerper[i], von, bis))
      // The day number of the MEZ moment: day numbers count from 0:00 UT of their JDN.
      aus.push_back({e.Ut + 0.5 - kJdnDerTagesNummerNull + ephem::kMezMinusUt, e.Art, e.Wert,
                     static_cast<int>(i)});
  NachDatum(aus);
  return aus;
}

}  // namespace velmora
