#include "ephem/jmonde.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ephem/ansicht.h"
#include "ephem/galilei.h"
#include "ephem/nullstellen.h"
#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
constexpr double kLichtzeitProAe = 0.0057755183;  // days

// How fast a satellite's distance from the limb can change, in Jupiter radii per day: its
// orbital speed, stretched by the flattening of the disc, with a margin for the slowly turning
// line of sight.
constexpr std::array<double, 4> kHoechsteAenderung = {26, 21, 17, 13};

enum class Sicht { VonDerErde, VonDerSonne };

// Satellite k as seen from the Earth, or from the Sun (for the shadows) at the moment at which
// the light that reaches the Earth at jdUt left Jupiter.
Satellitenort OrtVon(const Bahnen& bahnen, std::size_t k, double jdUt, Sicht sicht) {
  const double tt = TtVon(jdUt);
  const Ansicht a = Geometrie(bahnen, Koerper::Jupiter, tt);
  if (sicht == Sicht::VonDerErde) return OrtDesSatelliten(k, tt, a.Geozentrisch);
  const double tauErde = kLichtzeitProAe * a.Geozentrisch.Betrag();
  const double tauSonne = kLichtzeitProAe * a.Heliozentrisch.Betrag();
  return OrtDesSatelliten(k, tt - tauErde + tauSonne, a.Heliozentrisch);
}

std::string ArtVon(Sicht sicht, bool davor) {
  if (sicht == Sicht::VonDerErde) return davor ? "D" : "B";
  return davor ? "S" : "V";
}
}  // namespace

std::vector<Mondereignis> MondereignisTeil(const Bahnen& bahnen, int teil, double vonUt,
                                           double bisUt) {
  const Sicht sicht = teil < 4 ? Sicht::VonDerErde : Sicht::VonDerSonne;
  const auto k = static_cast<std::size_t>(teil % 4);
  // Below zero while the satellite (or its shadow) is on the disc.
  const auto randabstand = [&](double t) {
    return std::sqrt(ScheibenAbstand(OrtVon(bahnen, k, t, sicht))) - 1;
  };
  const auto kontakte =
      Nulldurchgaenge(randabstand, vonUt - 0.5, bisUt + 0.5, kHoechsteAenderung[k]);
  std::vector<Mondereignis> ereignisse;
  for (std::size_t i = 0; i + 1 < kontakte.size(); ++i) {
    const Nulldurchgang& ein = kontakte[i];
    const Nulldurchgang& aus = kontakte[i + 1];
    if (ein.Steigend || !aus.Steigend || ein.T < vonUt || ein.T >= bisUt) continue;
    const bool davor = OrtVon(bahnen, k, (ein.T + aus.T) / 2, sicht).Z < 0;
    ereignisse.push_back({static_cast<int>(k) + 1, ArtVon(sicht, davor), ein.T, aus.T});
  }
  return ereignisse;
}

std::vector<Mondereignis> MondereignisseOrdnen(std::vector<Mondereignis> ereignisse) {
  std::sort(ereignisse.begin(), ereignisse.end(),
            [](const Mondereignis& a, const Mondereignis& b) { return a.Beginn < b.Beginn; });
  return BedeckungUndVerfinsterungVerbinden(std::move(ereignisse));
}

std::vector<Mondereignis> Mondereignisse(const Bahnen& bahnen, double vonUt, double bisUt) {
  std::vector<Mondereignis> ereignisse;
  for (int teil = 0; teil < kMondereignisTeile; ++teil) {
    auto stueck = MondereignisTeil(bahnen, teil, vonUt, bisUt);
    ereignisse.insert(ereignisse.end(), stueck.begin(), stueck.end());
  }
  return MondereignisseOrdnen(std::move(ereignisse));
}

std::vector<Mondereignis> BedeckungUndVerfinsterungVerbinden(std::vector<Mondereignis> ereignisse) {
  const auto verborgen = [](const Mondereignis& e) { return e.Art == "B" || e.Art == "V"; };
  std::vector<Mondereignis> ergebnis;
  for (const Mondereignis& e : ereignisse) {
    // The partner can only be the latest hidden event of the same satellite.
    auto partner = std::find_if(ergebnis.rbegin(), ergebnis.rend(), [&](const Mondereignis& f) {
      return f.Mond == e.Mond && verborgen(f);
    });
    if (verborgen(e) && partner != ergebnis.rend() && e.Beginn <= partner->Ende) {
      const char erste = partner->Art.front();
      const char letzte = e.Ende > partner->Ende ? e.Art.front() : partner->Art.back();
      partner->Ende = std::max(partner->Ende, e.Ende);
      partner->Art = erste == letzte ? std::string(1, erste) : std::string{erste, letzte};
      continue;
    }
    ergebnis.push_back(e);
  }
  return ergebnis;
}

}  // namespace velmora::ephem
