/*
 * Turns the sun table and the computed places of an object into the stretches of each night in
 * which it can be observed. Building a Beobachtungsjahr is the one pass over the ephemeris: it
 * lays all nights' samples end to end in shared arrays, and each night keeps the index of its
 * first sample and their number. Naechte then reads only those arrays, so new conditions need no
 * new places, and Nachtzeitenliste turns its result into clock hours for the chart. The altitude
 * and azimuth text is computed on its own, from a place passed in.
 */
#include "app/beobachtung.h"

#include <algorithm>
#include <cmath>

#include "ephem/bahnen.h"
#include "ephem/horizont.h"
#include "ephem/zeit.h"
#include "import/jahresdatei.h"
#include "import/kopfzeilen.h"
#include "sky/suche.h"
#include "sky/tagesnummer.h"
#include "sky/textformen.h"

namespace velmora {

namespace {

double Stunden(const std::vector<Zeitspanne>& spannen) {
  double tage = 0;
  for (const Zeitspanne& s : spannen) tage += s.BisUt - s.VonUt;
  return tage * 24;
}

// The stretches of [t[0], t[n − 1]] in which f > 0, the crossings placed by linear
// interpolation between the samples.
template <class F>
std::vector<Zeitspanne> Spannen(const double* t, std::size_t n, F f) {
  // A value of exactly 0 counts as not above. While vorher > 0 the last stretch in aus is open,
  // which is what lets aus.back() be closed later.
  std::vector<Zeitspanne> aus;
  if (n == 0) return aus;
  double vorher = f(0);
  if (vorher > 0) aus.push_back({t[0], t[0]});
  for (std::size_t i = 1; i < n; ++i) {
    const double jetzt = f(i);
    if ((vorher > 0) != (jetzt > 0)) {
      // The two values lie on different sides of the test, so the divisor is never 0. From −1 to 3
      // the crossing falls a quarter of the way: −1 / (−1 − 3) = 0.25, 45 seconds into a step of
      // three minutes.
      const double schnitt = t[i - 1] + (t[i] - t[i - 1]) * vorher / (vorher - jetzt);
      if (jetzt > 0) aus.push_back({schnitt, schnitt});
      else aus.back().BisUt = schnitt;
    }
    vorher = jetzt;
  }
  // A stretch still open at the last sample ends exactly there; Nachtzeitenliste compares with
  // that very value.
  if (vorher > 0) aus.back().BisUt = t[n - 1];
  return aus;
}

// The parts that two lists of stretches in time order share.
std::vector<Zeitspanne> Schnitt(const std::vector<Zeitspanne>& a, const std::vector<Zeitspanne>& b) {
  std::vector<Zeitspanne> aus;
  // The stretch that ends first can meet nothing further in the other list, so only its index
  // moves on. Stretches that merely touch give no part.
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const double von = std::max(a[i].VonUt, b[j].VonUt), bis = std::min(a[i].BisUt, b[j].BisUt);
    if (von < bis) aus.push_back({von, bis});
    (a[i].BisUt < b[j].BisUt ? i : j) += 1;
  }
  return aus;
}

}  // namespace

double Beobachtungsbedingungen::HorizontBei(double azimut) const {
  return std::max(Mindesthoehe, Profil.HoeheBei(azimut));
}

double Beobachtungsnacht::Stunden() const { return velmora::Stunden(Beobachtbar); }
double Beobachtungsnacht::MondfreiStunden() const { return velmora::Stunden(Mondfrei); }

Beobachtungsjahr::Beobachtungsjahr(const Objektart& art, const Standort& ort, const SonnenTabelle& sonne,
                                   const Zeitraum& zeitraum) {
  // Each night from sunset to the next sunrise, and in it the dark window, from the end of
  // nautical twilight in the evening to its begin next morning (the chart takes both ends from
  // the evening's row; a night is not a pixel wide, so here the morning is the next day's). After
  // the year's last row the table is extrapolated. Missing times are held as midnight, as the
  // chart draws them.
  Laeufer<SonnenTabelle> laeufer(sonne);
  for (double datum = zeitraum.JahrAnfang; datum <= zeitraum.JahrEnde && !sonne.Leer(); ++datum) {
    const Nachbarn heute = laeufer.Klammer(datum);
    const Nachbarn morgen = laeufer.Klammer(datum + 1);
    // The midnight between the evening and the next morning. With it uhr puts 21:00 at three hours
    // before and 4:30 at four and a half hours after.
    const double mitternacht = ephem::MezTagesbeginn(JdnVon(datum)) + 1;
    // A clock time of the night (MEZ hours, evening after 12) as a moment.
    const auto uhr = [mitternacht](double zeit) { return mitternacht + (zeit < 12 ? zeit : zeit - 24) / 24; };
    Nacht nacht{datum, uhr(DunkelZeiten(sonne, heute, datum).Abend),
                uhr(DunkelZeiten(sonne, morgen, datum + 1).Morgen), zeiten_.size(), 0};
    // The night is widened where needed to hold the whole dark window, so the samples cover it
    // even when a missing time is held as midnight.
    const double von = std::min(uhr(NachtZeiten(sonne, heute, datum).Abend), nacht.DunkelVon);
    const double bis = std::max(uhr(NachtZeiten(sonne, morgen, datum + 1).Morgen), nacht.DunkelBis);
    if (bis > von) {
      // The last sample sits on the night's end, so the last step may be shorter: 100 minutes give
      // 34 steps and 35 samples, at 0, 3, … 99 and 100 minutes.
      nacht.Anzahl = static_cast<std::size_t>(std::ceil((bis - von) / kSchritt)) + 1;
      for (std::size_t i = 0; i + 1 < nacht.Anzahl; ++i) zeiten_.push_back(von + static_cast<double>(i) * kSchritt);
      zeiten_.push_back(bis);
    }
    // A night without samples is kept too, with Anzahl 0, so that there is one entry for each
    // evening.
    naechte_.push_back(nacht);
  }
  if (zeiten_.empty()) return;
  ephem::Arbeitsteilung teilung(1);
  const double vonUt = zeiten_.front() - 1, bisUt = zeiten_.back() + 1;
  const ephem::Himmel himmel(vonUt, bisUt, teilung);
  const std::vector<Ortsverlauf> orte = art.OrteIm(himmel, vonUt, bisUt);
  const ephem::Beobachter beobachter(ort);
  spuren_.resize(orte.size());
  for (Spur& s : spuren_) {
    s.Hoehe.reserve(zeiten_.size());
    s.Azimut.reserve(zeiten_.size());
  }
  mond_.reserve(zeiten_.size());
  constexpr double kGrad = ephem::kGrad;
  for (const double t : zeiten_) {
    const double sternzeit = ephem::ScheinbareSternzeit(t);
    const ephem::Vektor mond = himmel.Ort(ephem::Koerper::Mond, t);
    const ephem::Horizontort m = beobachter.Horizontal(mond, sternzeit);
    // The Moon's angular radius, about 0.26° at its mean distance, is added to the centre's
    // altitude, so the Moon counts as down only once its whole disc is.
    mond_.push_back(static_cast<float>(
        (ephem::MitRefraktion(m.Hoehe) + std::asin(ephem::kMondradiusAe / mond.Betrag())) / kGrad));
    for (std::size_t k = 0; k < orte.size(); ++k) {
      const ephem::Horizontort h = beobachter.Horizontal(orte[k](t), sternzeit);
      spuren_[k].Hoehe.push_back(static_cast<float>(ephem::MitRefraktion(h.Hoehe) / kGrad));
      spuren_[k].Azimut.push_back(static_cast<float>(h.Azimut / kGrad));
    }
  }
}

std::vector<Beobachtungsnacht> Beobachtungsjahr::Naechte(std::size_t kurve,
                                                         const Beobachtungsbedingungen& bedingungen) const {
  // Throws std::out_of_range when there is no such curve, as after a year without samples.
  const Spur& spur = spuren_.at(kurve);
  const bool mitProfil = !bedingungen.Profil.Leer();
  std::vector<Beobachtungsnacht> aus;
  aus.reserve(naechte_.size());
  for (const Nacht& n : naechte_) {
    const double* t = zeiten_.data() + n.Erste;
    const float* hoehe = spur.Hoehe.data() + n.Erste;
    const float* azimut = spur.Azimut.data() + n.Erste;
    const float* mond = mond_.data() + n.Erste;
    Beobachtungsnacht nacht{n.Datum, n.Anzahl ? t[0] : 0, n.Anzahl ? t[n.Anzahl - 1] : 0, {}, {}, {}};
    // The horizon is subtracted at each sample before interpolating, so a profile that rises or
    // falls along the object's path shifts the crossing too.
    nacht.UeberHorizont = Spannen(t, n.Anzahl, [&](std::size_t i) {
      const double horizont = mitProfil ? bedingungen.HorizontBei(azimut[i]) : bedingungen.Mindesthoehe;
      return hoehe[i] - horizont;
    });
    if (n.DunkelBis > n.DunkelVon) nacht.Beobachtbar = Schnitt(nacht.UeberHorizont, {{n.DunkelVon, n.DunkelBis}});
    // The sign is turned because Spannen looks for values above 0. The Moon is measured against
    // altitude 0, not against the profile or the minimum altitude.
    nacht.Mondfrei = Schnitt(nacht.Beobachtbar, Spannen(t, n.Anzahl, [&](std::size_t i) { return -mond[i]; }));
    // Only after Mondfrei is cut from the full list; from here both lists, and so both hour
    // totals, are the same.
    if (bedingungen.Mondfrei) nacht.Beobachtbar = nacht.Mondfrei;
    aus.push_back(std::move(nacht));
  }
  return aus;
}

std::vector<Nachtzeiten> Nachtzeitenliste(const std::vector<Beobachtungsnacht>& naechte) {
  std::vector<Nachtzeiten> aus;
  aus.reserve(naechte.size());
  for (const Beobachtungsnacht& n : naechte) {
    const double tagesbeginn = ephem::MezTagesbeginn(JdnVon(n.Datum));
    // Hours count on from the start of the evening's day and pass 24 after midnight: 4:30 next
    // morning is 28.5.
    const auto uhr = [tagesbeginn](double ut) { return (ut - tagesbeginn) * 24; };
    Nachtzeiten z;
    for (const Zeitspanne& s : n.Beobachtbar) z.Beobachtbar.push_back({uhr(s.VonUt), uhr(s.BisUt)});
    for (const Zeitspanne& s : n.Mondfrei) z.Mondfrei.push_back({uhr(s.VonUt), uhr(s.BisUt)});
    // The night's first and last stretch may begin or end with the night itself, not crossing.
    for (std::size_t i = 0; i < n.UeberHorizont.size(); ++i) {
      if (i > 0 || n.UeberHorizont[i].VonUt > n.NachtVonUt) z.Aufgaenge.push_back(uhr(n.UeberHorizont[i].VonUt));
      if (i + 1 < n.UeberHorizont.size() || n.UeberHorizont[i].BisUt < n.NachtBisUt)
        z.Untergaenge.push_back(uhr(n.UeberHorizont[i].BisUt));
    }
    aus.push_back(std::move(z));
  }
  return aus;
}

std::string HoeheUndAzimut(const Himmelsort& ort, double jdUt, const Standort& standort) {
  constexpr double kGrad = ephem::kGrad;
  // Right ascension comes in hours, hence the 15; longitude counts positive to the east.
  const double stundenwinkel = ephem::ScheinbareSternzeit(jdUt) + standort.Laenge * kGrad - ort.Rektaszension * 15 * kGrad;
  const double breite = standort.Breite * kGrad, dekl = ort.Deklination * kGrad;
  const double hoehe = std::asin(std::sin(breite) * std::sin(dekl) +
                                 std::cos(breite) * std::cos(dekl) * std::cos(stundenwinkel));
  const double azimut = std::atan2(-std::cos(dekl) * std::sin(stundenwinkel),
                                   std::sin(dekl) * std::cos(breite) - std::cos(dekl) * std::sin(breite) * std::cos(stundenwinkel));
  // atan2 gives −180° to 180°, so western azimuths are brought round: −90 becomes 270.
  const int grad = (static_cast<int>(std::lround(azimut / kGrad)) % 360 + 360) % 360;
  static constexpr const char* kRichtungen[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
  // Each point of the compass takes 45° around itself: 135 gives 157 / 45 = 3, SO, and 338 gives
  // 8, which the remainder turns back to N.
  return "Höhe " + ZahlText(ephem::MitRefraktion(hoehe) / kGrad, 0) + "°, Azimut " + std::to_string(grad) +
         "° " + kRichtungen[((grad + 22) / 45) % 8];
}

Ergebnis<Beobachtungsjahr> BeobachtungsjahrDerDatei(const Objektart& art, const std::filesystem::path& datei,
                                                    const SonnenTabelle& sonne, const Zeitraum& zeitraum) {
  const auto ort = StandortDerDatei(Jahresdatei(datei));
  // Without a site no altitude can be computed, so the reason is returned before the costly
  // sampling starts.
  if (!ort) return ort.Grund();
  return Beobachtungsjahr(art, *ort, sonne, zeitraum);
}

}  // namespace velmora
