/*
 * Computes the tables of a year file for a run of Central European dates. Berechnen first builds a
 * Rechnung, whose constructor samples the sky, then hands out the Sun, the Moon, each planet, the
 * Red Spot and the parts of the Jupiter moon search as separate pieces of work. These only read
 * the shared Rechnung, and each fills a slot of its own. Once all are done and no cancel has come,
 * the moon events are joined, ordered and cut to what the reader holds.
 */
#include "ephem/jahresrechnung.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "ephem/jmonde.h"
#include "ephem/rahmen.h"
#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
constexpr double kBuergerlich = -6 * kGrad, kNautisch = -12 * kGrad, kAstronomisch = -18 * kGrad;

// Rising and setting moments of a body through one altitude, as two lists.
struct AufUnter {
  std::vector<double> Auf, Unter;
};
AufUnter Teilen(const std::vector<Nulldurchgang>& durchgaenge) {
  AufUnter a;
  for (const auto& d : durchgaenge) (d.Steigend ? a.Auf : a.Unter).push_back(d.T);
  return a;
}

class Rechnung {
 public:
  // Members are initialised in the order of their declaration: von_ and bis_ need erster_ and
  // tage_, and himmel_ needs von_ and bis_. The sky is sampled a day beyond the span at both ends.
  Rechnung(const Tagesfolge& tage, const Standort& ort, Arbeitsteilung& teilung)
      : erster_(tage.ErsterJdn),
        tage_(tage.Tage),
        von_(MezTagesbeginn(erster_)),
        bis_(MezTagesbeginn(erster_ + tage_)),
        himmel_(von_ - 1, bis_ + 1, teilung),
        beobachter_(ort) {}

  // Gives eight columns: rising and setting, then the morning and evening limits of civil,
  // nautical and astronomical twilight.
  std::vector<Tageszeile> Sonne() const {
    std::vector<std::vector<Uhrzeit>> spalten;
    for (double hoehe : {kSonnenaufgang, kBuergerlich, kNautisch, kAstronomisch}) {
      const AufUnter a =
          Teilen(Hoehendurchgaenge(himmel_, beobachter_, Koerper::Sonne, hoehe, von_, bis_));
      spalten.push_back(NachDatum(a.Auf, erster_, tage_));
      spalten.push_back(NachDatum(a.Unter, erster_, tage_));
    }
    return Zeilen(spalten, std::nullopt);
  }

  // A planet gets rising, transit and setting; the Moon only rising and setting, so the position
  // of the setting column differs.
  std::vector<Tageszeile> MondOderPlanet(Koerper k) const {
    const AufUnter a = Teilen(Hoehendurchgaenge(himmel_, beobachter_, k, kRefraktion, von_, bis_));
    std::vector<std::vector<Uhrzeit>> spalten{NachDatum(a.Auf, erster_, tage_)};
    if (k != Koerper::Mond)
      spalten.push_back(
          NachDatum(Meridiandurchgaenge(himmel_, beobachter_, k, von_, bis_), erster_, tage_));
    spalten.push_back(NachDatum(a.Unter, erster_, tage_));
    return Zeilen(spalten, k);
  }

  // Rows exist only for dates with an observable transit. Grouping compares with the last row
  // alone and so relies on the transits coming in order of time.
  std::vector<GrfZeile> Grf(const GrsAngabe& grs) const {
    std::vector<GrfZeile> zeilen;
    for (double t : GrsDurchgaenge(himmel_.Bahn(), grs, von_, bis_)) {
      if (!JupiterBeobachtbar(t)) continue;
      const MezMinute m = MezMinuteVon(t);
      if (!ImJahr(m.Jdn)) continue;
      if (zeilen.empty() || zeilen.back().Jdn != m.Jdn) zeilen.push_back({m.Jdn, {}});
      // The spot turns in 9 h 56 min: a polar night may see three transits on one date.
      if (zeilen.back().Durchgaenge.size() < 2) zeilen.back().Durchgaenge.push_back(m.Minute);
    }
    return zeilen;
  }

  std::vector<Mondereignis> MondereignisTeil(int teil) const {
    return ephem::MondereignisTeil(himmel_.Bahn(), teil, von_, bis_);
  }

  // The reader holds 400 events; in a good Jupiter year a site may see a few more. Then those
  // whose observable contacts find Jupiter lowest in the sky give way; their number comes second.
  std::pair<std::vector<JMondZeile>, std::size_t> JMonde(const std::vector<Mondereignis>& ereignisse) const {
    struct Kandidat {
      JMondZeile Zeile;
      double Hoehe;  // Jupiter's best altitude at an observable contact
    };
    std::vector<Kandidat> kandidaten;
    for (const Mondereignis& e : ereignisse) {
      const MezMinute beginn = MezMinuteVon(e.Beginn);
      // One observable contact is enough. If the sky is too bright at both, the maximum stays −π/2
      // and the event drops out below.
      const double hoehe = std::max(BeobachtbareHoehe(e.Beginn), BeobachtbareHoehe(e.Ende));
      // The beginning decides the date: an event that began before the first day is left out even
      // if it ends within the span.
      if (!ImJahr(beginn.Jdn) || hoehe < kRefraktion) continue;
      kandidaten.push_back(
          {{beginn.Jdn, beginn.Minute, e.Mond, e.Art, MezMinuteVon(e.Ende).Minute}, hoehe});
    }
    // Counted before the cut, so that the difference at the end is the number left out: 407
    // observable events with room for 400 give 7.
    const std::size_t beobachtbar = kandidaten.size();
    if (kandidaten.size() > kHoechstensJMondZeilen) {
      std::stable_sort(kandidaten.begin(), kandidaten.end(),
                       [](const Kandidat& a, const Kandidat& b) { return a.Hoehe > b.Hoehe; });
      kandidaten.resize(kHoechstensJMondZeilen);
      // The cut left the events ordered by altitude; this puts them back in order of time.
      std::stable_sort(
          kandidaten.begin(), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
            return std::pair(a.Zeile.Jdn, a.Zeile.Beginn) < std::pair(b.Zeile.Jdn, b.Zeile.Beginn);
          });
    }
    std::vector<JMondZeile> zeilen;
    for (const Kandidat& k : kandidaten) zeilen.push_back(k.Zeile);
    return {std::move(zeilen), beobachtbar - kandidaten.size()};
  }

 private:
  bool ImJahr(long long jdn) const { return jdn >= erster_ && jdn < erster_ + tage_; }

  // Jupiter above the horizon (its centre, with refraction) in a sky darker than civil twilight.
  bool JupiterBeobachtbar(double t) const { return BeobachtbareHoehe(t) > kRefraktion; }

  // Jupiter's altitude while the Sun is below −6°; −π/2 in a brighter sky.
  double BeobachtbareHoehe(double t) const {
    // −π/2 is lower than any altitude that could pass, so callers can compare it or take a maximum
    // without a separate case for daylight.
    if (beobachter_.Hoehe(himmel_.Ort(Koerper::Sonne, t), t) >= kBuergerlich) return -kPi / 2;
    return beobachter_.Hoehe(himmel_.Ort(Koerper::Jupiter, t), t);
  }

  // Turns columns into rows. Each column must hold tage_ entries, as NachDatum makes them; the
  // values, where wanted, are for the midnight that begins the date.
  std::vector<Tageszeile> Zeilen(const std::vector<std::vector<Uhrzeit>>& spalten,
                                 std::optional<Koerper> mitWerten) const {
    std::vector<Tageszeile> zeilen;
    for (int i = 0; i < tage_; ++i) {
      Tageszeile z;
      z.Jdn = erster_ + i;
      for (const auto& spalte : spalten) z.Zeiten.push_back(spalte[static_cast<std::size_t>(i)]);
      if (mitWerten) z.Werte = Werte(*mitWerten, MezTagesbeginn(z.Jdn));
      zeilen.push_back(std::move(z));
    }
    return zeilen;
  }

  // The obliquity is asked for in TT, while Sehen takes UT and converts it itself.
  Erscheinung Werte(Koerper k, double t) const {
    const double schiefe = RahmenZu(TtVon(t)).WahreSchiefe;
    return ErscheinungVon(k, himmel_.Sehen(k, t), himmel_.Sehen(Koerper::Sonne, t), schiefe);
  }

  long long erster_;
  int tage_;
  double von_, bis_;
  Himmel himmel_;
  Beobachter beobachter_;
};
}  // namespace

// Gives one cell per date, left empty where nothing happens: the Moon rises some 50 minutes later
// each day and so skips a date now and then. Of two moments on one date the earlier listed stays,
// as when a planet rises at 0:01 and again at 23:57. Moments outside the span are dropped.
std::vector<Uhrzeit> NachDatum(const std::vector<double>& zeitenUt, long long ersterJdn, int tage) {
  std::vector<Uhrzeit> spalte(static_cast<std::size_t>(tage));
  for (double t : zeitenUt) {
    const MezMinute m = MezMinuteVon(t);
    const long long tag = m.Jdn - ersterJdn;
    if (tag < 0 || tag >= tage) continue;
    Uhrzeit& zelle = spalte[static_cast<std::size_t>(tag)];
    if (!zelle) zelle = m.Minute;
  }
  return spalte;
}

Tagesfolge JahrAlsTagesfolge(int jahr) {
  // The length is the distance between two New Year's days, 366 for 2024, so leap years need no
  // case of their own.
  const long long erster = JdnVon({1, 1, jahr});
  return {erster, static_cast<int>(JdnVon({1, 1, jahr + 1}) - erster)};
}

namespace {
// Shares of a whole year's work, measured (see bench/ephem); the orbits and the node tables of
// the places take the rest.
constexpr double kAnteilSonne = 0.063, kAnteilKoerper = 0.027, kAnteilGrf = 0.06,
                 kAnteilMondereignisTeil = 0.035;
}  // namespace

Ergebnis<Jahresdaten> Berechnen(const Tagesfolge& tage, const Standort& ort, const GrsAngabe& grs,
                                const Steuerung& steuerung) {
  Arbeitsteilung teilung(steuerung.Threads, steuerung.Abbruch, steuerung.Meldung);
  teilung.Melden("Bahnen");
  const Rechnung rechnung(tage, ort, teilung);
  Jahresdaten d;
  std::array<std::vector<Mondereignis>, kMondereignisTeile> teile;
  // The pieces hold references to d, teile and rechnung, all of which outlive Ausfuehren. No two
  // write to the same slot, so they need no lock.
  std::vector<Arbeit> arbeiten{{"Sonne", kAnteilSonne, [&] { d.Tage[0] = rechnung.Sonne(); }},
                               {"Großer Roter Fleck", kAnteilGrf, [&] { d.Grf = rechnung.Grf(grs); }}};
  for (int i = Index(Koerper::Mond); i <= Index(Koerper::Pluto); ++i) {
    const auto k = static_cast<Koerper>(i);
    // i and k are captured by value, since the pieces run only after this loop has ended.
    arbeiten.push_back({Name(k), kAnteilKoerper, [&, i, k] {
                          d.Tage[static_cast<std::size_t>(i)] = rechnung.MondOderPlanet(k);
                        }});
  }
  for (int t = 0; t < kMondereignisTeile; ++t)
    arbeiten.push_back({"Jupitermonde", kAnteilMondereignisTeil, [&, t] {
                          teile[static_cast<std::size_t>(t)] = rechnung.MondereignisTeil(t);
                        }});
  teilung.Ausfuehren(std::move(arbeiten));
  // After a cancel slots may be unfilled, so this must come before the parts are read.
  if (teilung.Abgebrochen()) return Fehler::Abbruch();
  std::vector<Mondereignis> ereignisse;
  // Joined by part number, not by completion, so the order does not depend on the threads.
  for (const auto& teil : teile) ereignisse.insert(ereignisse.end(), teil.begin(), teil.end());
  std::tie(d.JMonde, d.JMondeWeggelassen) = rechnung.JMonde(MondereignisseOrdnen(std::move(ereignisse)));
  teilung.Melden("fertig", true);
  return d;
}

Jahresdaten Berechnen(const Tagesfolge& tage, const Standort& ort, const GrsAngabe& grs) {
  // The caller cannot reach this Steuerung to cancel, and a cancel is the only error the other
  // overload returns itself, hence the direct dereference.
  return *Berechnen(tage, ort, grs, Steuerung{});
}

}  // namespace velmora::ephem
