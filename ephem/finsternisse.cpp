/*
 * Turns the eclipses and occultations found by the search functions into entries for the sky's
 * year, with German text on what the site sees. Each of the three public methods loops over its
 * search results, builds the details as a comma-separated string through Anfuegen and gives clock
 * times in the year's time scale. A site is optional for eclipses, which without one are described
 * in general terms, but occultations need it.
 */
#include "ephem/finsternisse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ephem/bedeckungen.h"
#include "ephem/mondfinsternis.h"
#include "ephem/sonnenfinsternis.h"
#include "ephem/zeit.h"
#include "sky/textformen.h"

namespace velmora::ephem {

namespace {
// Searched a little beyond the year: an eclipse whose maximum at the site falls in the year may
// have its greatest eclipse just before or after it.
constexpr double kRandTage = 0.3;

std::string Uhr(const Suchjahr& jahr, double ut) {
  return UhrzeitText(InZeitskala(ut, jahr.Skala));
}

std::string Spanne(const Suchjahr& jahr, const char* was, double von, double bis) {
  return std::string(was) + " " + Uhr(jahr, von) + " bis " + Uhr(jahr, bis);
}

std::string Grad(double winkel) { return ZahlText(winkel / kGrad, 1) + "°"; }

// Requires jahr.Ort to be set, which both callers check first; a site without a name is called the
// observing site instead.
std::string NichtSichtbar(const Suchjahr& jahr) {
  const std::string& name = jahr.Ort->Name;
  return (name.empty() ? std::string("am Beobachtungsort") : "in " + name) + " nicht sichtbar";
}

const char* SonnenfinsternisName(Finsternisart art) {
  switch (art) {
    case Finsternisart::Total:
      return "Totale Sonnenfinsternis";
    case Finsternisart::Ringfoermig:
      return "Ringförmige Sonnenfinsternis";
    default:
      return "Partielle Sonnenfinsternis";
  }
}

// Unlike the Sun's names, partial has its own case here, and what remains is the penumbral
// eclipse.
const char* MondfinsternisName(Finsternisart art) {
  switch (art) {
    case Finsternisart::Total:
      return "Totale Mondfinsternis";
    case Finsternisart::Partiell:
      return "Partielle Mondfinsternis";
    default:
      return "Halbschatten-Mondfinsternis";
  }
}

void Anfuegen(std::string& angaben, const std::string& teil) {
  angaben += (angaben.empty() ? "" : ", ") + teil;
}

// Two kinds are in play: o.Art is what the site sees and gives the title, f.Art is the eclipse as
// a whole. A total eclipse seen only partially here is titled as partial and ends with "zentral
// total".
Himmelsereignis Gesehen(const Suchjahr& jahr, const Sonnenfinsternis& f,
                        const OertlicheSonnenfinsternis& o) {
  std::string a = "Beginn " + Uhr(jahr, o.BeginnUt) + ", Ende " + Uhr(jahr, o.EndeUt);
  if (o.ZentralBeginnUt && o.ZentralEndeUt)
    Anfuegen(a, Spanne(jahr, o.Art == Finsternisart::Total ? "Totalität" : "ringförmige Phase",
                       *o.ZentralBeginnUt, *o.ZentralEndeUt));
  // A partial phase that rounds to a whole disc is still partial.
  const long prozent = o.Art == Finsternisart::Total ? 100 : std::min(99L, std::lround(o.Bedeckung * 100));
  // An annular or partial eclipse covering 0.997 of the disc would round to 100 and is held at 99.
  Anfuegen(a, "Bedeckung " + std::to_string(prozent) + " %");
  Anfuegen(a, "Sonnenhöhe " + Grad(o.Hoehe));
  if (o.AufgangUt) Anfuegen(a, "Sonne geht verfinstert auf " + Uhr(jahr, *o.AufgangUt));
  if (o.UntergangUt) Anfuegen(a, "Sonne geht verfinstert unter " + Uhr(jahr, *o.UntergangUt));
  if (f.Art == Finsternisart::Total) Anfuegen(a, "zentral total");
  if (f.Art == Finsternisart::Ringfoermig) Anfuegen(a, "zentral ringförmig");
  return {o.MaximumUt, Rubrik::Finsternisse, SonnenfinsternisName(o.Art), a,
          Zeitspanne{o.BeginnUt, o.EndeUt}};
}
}  // namespace

// The search range is widened by kRandTage at both ends, and the results are not cut back to the
// year here.
std::vector<Himmelsereignis> Sonnenfinsternisse(const Suchjahr& jahr) {
  // The search takes a pointer to the observer, null without a site, so the object is kept in this
  // scope for the whole loop.
  std::optional<Beobachter> beobachter;
  if (jahr.Ort) beobachter.emplace(*jahr.Ort);
  std::vector<Himmelsereignis> aus;
  for (const Sonnenfinsternis& f :
       SucheSonnenfinsternisse(jahr.Orte, jahr.VonUt - kRandTage, jahr.BisUt + kRandTage,
                               beobachter ? &*beobachter : nullptr)) {
    // Without a view from the site the entry falls back to the greatest eclipse and has no
    // duration; the details stay empty when there is no site at all.
    if (f.Ort && f.Ort->Sichtbar)
      aus.push_back(Gesehen(jahr, f, *f.Ort));
    else
      aus.push_back({f.GroessteUt, Rubrik::Finsternisse, SonnenfinsternisName(f.Art),
                     jahr.Ort ? NichtSichtbar(jahr) : "", std::nullopt});
  }
  return aus;
}

// The maximum is the same moment for every place on Earth, so the search needs no margin beyond
// the year; the site only adds details.
std::vector<Himmelsereignis> Mondfinsternisse(const Suchjahr& jahr) {
  std::vector<Himmelsereignis> aus;
  for (const Mondfinsternis& f : SucheMondfinsternisse(jahr.Orte, jahr.VonUt, jahr.BisUt)) {
    std::string a = Spanne(jahr, "Halbschatten", f.Halbschatten.BeginnUt, f.Halbschatten.EndeUt);
    if (f.Kernschatten)
      Anfuegen(a, Spanne(jahr, "Kernschatten", f.Kernschatten->BeginnUt, f.Kernschatten->EndeUt));
    if (f.Totalitaet)
      Anfuegen(a, Spanne(jahr, "Totalität", f.Totalitaet->BeginnUt, f.Totalitaet->EndeUt));
    Anfuegen(a, f.Kernschatten ? "Größe " + ZahlText(f.Groesse, 2)
                               : "Halbschattengröße " + ZahlText(f.HalbschattenGroesse, 3));
    if (jahr.Ort) {
      const Beobachter b(*jahr.Ort);
      const auto mond = [&](double t) { return jahr.Orte.Ort(Koerper::Mond, t); };
      const double von = f.Halbschatten.BeginnUt, bis = f.Halbschatten.EndeUt;
      const auto durchgaenge = Hoehendurchgaenge(jahr.Orte, b, Koerper::Mond, kRefraktion, von, bis);
      // If the Moon is down at the first penumbral contact and crosses no horizon before the last,
      // it stays down throughout. Any crossing, or being up at the start, means some part can be
      // seen.
      const bool oben = b.HoeheOberrand(mond(von), von, kMondradiusAe) > kRefraktion;
      if (!oben && durchgaenge.empty()) {
        Anfuegen(a, NichtSichtbar(jahr));
      } else {
        // The height belongs to the maximum, even if the Moon rises after it or sets before it.
        Anfuegen(a, "Mondhöhe " + Grad(MitRefraktion(b.Hoehe(mond(f.MaximumUt), f.MaximumUt))));
        for (const Nulldurchgang& n : durchgaenge)
          Anfuegen(a, std::string(n.Steigend ? "Mond geht verfinstert auf "
                                             : "Mond geht verfinstert unter ") + Uhr(jahr, n.T));
      }
    }
    aus.push_back({f.MaximumUt, Rubrik::Finsternisse, MondfinsternisName(f.Art), a,
                   Zeitspanne{f.Halbschatten.BeginnUt, f.Halbschatten.EndeUt}});
  }
  return aus;
}

// The Moon's parallax decides which stars it covers and when, so without a site the list is empty.
std::vector<Himmelsereignis> Bedeckungen(const Suchjahr& jahr) {
  if (!jahr.Ort) return {};
  const Beobachter b(*jahr.Ort);
  const auto mond = [&](double t) { return jahr.Orte.Ort(Koerper::Mond, t); };
  const auto mondOben = [&](double t) {
    return b.HoeheOberrand(mond(t), t, kMondradiusAe) > kRefraktion;
  };
  // Feeds the daylight note below, where a contact with the Moon down does not count: a
  // disappearance in sunshine followed by a reappearance after moonset is still marked as by day.
  const auto sonneOben = [&](double t) {
    return b.Hoehe(jahr.Orte.Ort(Koerper::Sonne, t), t) > kSonnenaufgang;
  };
  std::vector<Himmelsereignis> aus;
  for (const Bedeckung& x : SucheBedeckungen(jahr.Orte, b, jahr.VonUt, jahr.BisUt)) {
    const bool eintrittOben = mondOben(x.EintrittUt), austrittOben = mondOben(x.AustrittUt);
    // One contact with the Moon up is enough to keep the event; the text then still gives the
    // times and heights of both.
    if (!eintrittOben && !austrittOben) continue;
    std::string a = "Eintritt " + Uhr(jahr, x.EintrittUt) + ", Austritt " + Uhr(jahr, x.AustrittUt);
    const auto hoehe = [&](double t) { return Grad(MitRefraktion(b.Hoehe(mond(t), t))); };
    Anfuegen(a, "Mondhöhe " + hoehe(x.EintrittUt) + " bis " + hoehe(x.AustrittUt));
    // By day when the Sun is up at every contact that is seen.
    if ((!eintrittOben || sonneOben(x.EintrittUt)) && (!austrittOben || sonneOben(x.AustrittUt)))
      Anfuegen(a, "am Taghimmel");
    aus.push_back({x.EintrittUt, Rubrik::Bedeckungen, std::string("Mond bedeckt ") + x.Ziel, a,
                   Zeitspanne{x.EintrittUt, x.AustrittUt}});
  }
  return aus;
}

}  // namespace velmora::ephem
