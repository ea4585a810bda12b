/*
 * Finds the range each value chart's curves cover over the year and turns it into a scale with
 * round bounds. AchsenAnpassen walks the charts: Wertespanne samples the curves column by column,
 * RundeAchse picks step and bounds, and AngepassteSkala recomputes the mapping to pixel heights
 * from them. An empty optional at any stage leaves that chart's slot unset.
 */
#include "charts/werte/achsenanpassung.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "charts/geometrie.h"
#include "charts/utf8.h"
#include "charts/werte/wertkurve.h"

namespace velmora::werte {

namespace {

// The widest label that still carries its unit: "0,7 AU", "-12,5°" fit the margin, "29,2 AU" does not.
constexpr std::size_t kLaengsteBeschriftung = 6;

// Counts UTF-8 characters rather than bytes, so the two-byte "°" counts once.
std::size_t Zeichen(std::string_view text) {
  std::size_t n = 0;
  for (; !text.empty(); ++n) NaechstesZeichen(text);
  return n;
}

bool ZuLang(const Wertachse& achse) {
  for (int i = 0; i <= achse.Schritte(); ++i)
    if (Zeichen(achse.Beschriftung(achse.Wert(i))) > kLaengsteBeschriftung) return true;
  return false;
}

}  // namespace

std::optional<Rundachse> RundeAchse(double min, double max, int hoechstens) {
  constexpr double kGrenze = 1e9;
  // Written as a negated conjunction so that NaN, which fails every comparison, is refused too.
  if (!(min >= -kGrenze && max <= kGrenze && min <= max)) return std::nullopt;
  hoechstens = std::max(hoechstens, 2);
  // A bound a hair beyond a multiple of the step (0.7 / 0.1 = 6.999…) is that multiple.
  constexpr double kUnschaerfe = 1e-9;
  for (int exponent = -2; exponent <= 10; ++exponent) {
    for (const int ziffer : {1, 2, 5}) {
      // Multiples of ziffer · 10^exponent, formed so that 0,6 is the double nearest to 0.6.
      const double zehner = std::pow(10.0, std::abs(exponent));
      const auto vielfaches = [&](double k) { return exponent < 0 ? k * ziffer / zehner : k * ziffer * zehner; };
      const double schritt = vielfaches(1);
      const int stellen = std::max(0, -exponent);
      // The centre lies at most half a step from its multiple and half the span is under half a
      // step, so one step either way holds both ends: 0.7 alone gives 0.69 to 0.71.
      if (max - min < schritt) {
        const double mitte = std::nearbyint((min + max) / 2 / schritt);
        return Rundachse{vielfaches(mitte - 1), vielfaches(mitte + 1), schritt, stellen};
      }
      const double von = std::floor(min / schritt + kUnschaerfe);
      const double bis = std::ceil(max / schritt - kUnschaerfe);
      // Steps are tried in rising order, so the first fit is the finest: 0.42 to 1.73 with at most
      // 16 steps needs 27 of 0.05 but 14 of 0.1, giving 0.4 to 1.8.
      if (bis - von <= hoechstens) return Rundachse{vielfaches(von), vielfaches(bis), schritt, stellen};
    }
  }
  return std::nullopt;
}

std::optional<Wertspanne> Wertespanne(const Lage& lage, const Wertdiagramm& d) {
  std::optional<Wertspanne> s;
  const auto spanne = [&](const auto& tab, auto spalte) {
    Laeufer lauf(tab);
    JedeSpalte(JahresAnsicht(lage.Zeitraum), [&](int, double datum) {
      const auto v = KurvenwertAm(tab, lauf.Klammer(datum), datum, spalte, d.Winkel);
      // A NaN taken as the first value would stick in both bounds, since std::min and std::max
      // would keep it.
      if (!v || !std::isfinite(*v)) return;
      if (!s) s = Wertspanne{*v, *v};
      s->Min = std::min(s->Min, *v);
      s->Max = std::max(s->Max, *v);
    });
  };
  if (lage.Kurven.empty()) {
    if (OhneWerte(d, lage.Merkmale)) return std::nullopt;
    MitKurve(lage, d, spanne);
    if (s && d.ZusatzSpanne) s = d.ZusatzSpanne(lage, *s);
  } else {
    const auto spalte = [feld = d.Spalte](const PlanetTag& t) { return t.*feld; };
    for (const Kurve& k : lage.Kurven)
      if (HatKurve(d, k)) spanne(*k.Tabelle, spalte);
  }
  return s;
}

std::optional<Wertskala> AngepassteSkala(const Wertskala& fest, Wertspanne spanne) {
  const Wertachse& f = fest.Achse;
  const auto r = RundeAchse(spanne.Min * f.Faktor, spanne.Max * f.Faktor, f.Schritte());
  if (!r) return std::nullopt;
  Wertskala s = fest;
  Wertachse& a = s.Achse;
  a.Von = r->Von;
  a.Bis = r->Bis;
  a.Schritt = r->Schritt;
  a.Unterschritt = r->Schritt / 4;
  a.Stellen = r->Stellen;
  // The direction stays the fixed scale's: a brighter magnitude stands higher.
  const bool fallend = fest.ProWert < 0;
  s.Versatz = 0;
  s.Null = (fallend ? a.Bis : a.Von) / f.Faktor;
  // Null and ProWert work in table values, the bounds in axis units, hence Faktor. For 40 to 90
  // percent with Faktor 100, Null is 0.4 and ProWert 2 · PlotHoehe, so 0.9 reaches the top.
  s.ProWert = (fallend ? -PlotHoehe : PlotHoehe) * f.Faktor / (a.Bis - a.Von);
  // Must follow the new bounds, step and decimals, because ZuLang measures the labels they
  // produce.
  if (!a.Einheit && ZuLang(a)) {
    a.Einheit = a.Nachsatz[0] == ' ' ? a.Nachsatz + 1 : a.Nachsatz;
    a.Nachsatz = "";
  }
  return s;
}

AngepassteSkalen AchsenAnpassen(const Lage& lage) {
  AngepassteSkalen a;
  for (const Wertdiagramm& d : Wertdiagramme())
    if (const auto s = Wertespanne(lage, d))
      a.Skalen.at(static_cast<std::size_t>(d.Ziel) - 1) = AngepassteSkala(FesteSkala(d, lage.Merkmale), *s);
  return a;
}

}  // namespace velmora::werte
