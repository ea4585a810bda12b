#include "sky/ereignissuche.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::vector<Durchgang> Durchgaenge(std::span<const double> winkel, double ziel,
                                   double hoechstensSchritt) {
  // Each angle as its signed distance from the target, the short way round: −180..180, exactly
  // 0 on the target (both are rounded decimals, the target a whole number of degrees). Angles
  // and target lie within ±180, so one turn added or taken away is enough (std::remainder for
  // a faulty value beyond; it costs as much as the rest of the search).
  const auto abstand = [&](int k) {
    double u = winkel[static_cast<std::size_t>(k)] - ziel;
    if (u > 180) u -= 360;
    else if (u <= -180) u += 360;
    return u > 180 || u <= -180 ? std::remainder(u, 360.0) : u;
  };
  std::vector<Durchgang> aus;
  const int n = static_cast<int>(winkel.size());
  int vor = -1;  // the last row off the target
  double uVor = 0;
  for (int k = 0; k < n; ++k) {
    const double u = abstand(k);
    if (u == 0) continue;
    if (vor >= 0 && (uVor < 0) != (u < 0) && std::fabs(u - uVor) < hoechstensSchritt) {
      const double lage = k == vor + 1 ? vor + uVor / (uVor - u) : (vor + k) / 2.0;
      aus.push_back({lage, vor, k, uVor < 0});
    }
    vor = k;
    uVor = u;
  }
  return aus;
}

std::vector<double> Extrema(std::span<const double> werte, double stufe, bool groesste) {
  // Minima of w. Equal rounded values are equal as numbers (the tolerance is for the binary
  // fractions only); values more than one and a half steps away stand out.
  const auto w = [&](int k) {
    const double v = werte[static_cast<std::size_t>(k)];
    return groesste ? -v : v;
  };
  const double gleich = 0.01 * stufe, deutlich = 1.5 * stufe;
  const int n = static_cast<int>(werte.size());
  std::vector<double> lagen;
  int k = 0;
  while (k < n) {
    // The stretch around row k whose values lie within one step above its value y.
    const double y = w(k);
    const auto imStreifen = [&](int j) { return w(j) > y - gleich && w(j) < y + deutlich; };
    int rechts = k + 1;
    while (rechts < n && imStreifen(rechts)) ++rechts;
    if (rechts == n) break;  // the column ends before the values move away: undecided
    if (w(rechts) < y) {     // a lower value follows: no minimum up to there
      k = rechts;
      continue;
    }
    int links = k - 1;
    while (links >= 0 && imStreifen(links)) --links;
    if (links >= 0 && w(links) > y) {
      int erste = links + 1, letzte = rechts - 1;
      while (std::fabs(w(erste) - y) >= gleich) ++erste;
      while (std::fabs(w(letzte) - y) >= gleich) --letzte;
      double lage = (erste + letzte) / 2.0;
      if (erste == letzte) {
        const double y0 = w(erste - 1), y2 = w(erste + 1);
        const double krumm = y0 - 2 * y + y2;
        // Absurd rows of a bad file can make the peak's offset infinite or not a number; the
        // middle of the row stands then.
        const double versatz = 0.5 * (y0 - y2) / krumm;
        if (krumm > 0 && std::isfinite(versatz)) lage += std::clamp(versatz, -0.5, 0.5);
      }
      lagen.push_back(lage);
    }
    k = rechts;
  }
  return lagen;
}

double WertBei(std::span<const double> werte, double p) {
  const int n = static_cast<int>(werte.size());
  // Held inside the rows before the conversion: a place outside them (or not a number) would not
  // fit an int.
  p = p > 0 ? std::min(p, static_cast<double>(n - 1)) : 0.0;
  const int k = static_cast<int>(std::floor(p));
  const double anteil = p - k;
  const auto v = [&](int i) { return werte[static_cast<std::size_t>(i)]; };
  if (anteil <= 0 || k == n - 1) return v(k);
  return v(k) + anteil * (v(k + 1) - v(k));
}

std::vector<Phasentermin> Mondphasen(std::span<const double> daten,
                                     std::span<const double> elongation) {
  // The elongation of each phase: 0 new, 90 first quarter, ±180 full, −90 last quarter.
  constexpr double kZiel[] = {0, 90, 180, -90};
  std::vector<Phasentermin> termine;
  for (int phase = 0; phase < 4; ++phase)
    for (const Durchgang& d : Durchgaenge(elongation, kZiel[phase], 90)) {
      if (!d.Steigend || !(daten[static_cast<std::size_t>(d.Nach)] >
                           daten[static_cast<std::size_t>(d.Vor)]))
        continue;
      termine.push_back({WertBei(daten, d.Lage), static_cast<Mondphase>(phase)});
    }
  std::sort(termine.begin(), termine.end(),
            [](const Phasentermin& a, const Phasentermin& b) { return a.Datum < b.Datum; });
  return termine;
}

std::vector<Phasentermin> Mondphasen(const MondTabelle& mond) {
  std::vector<double> daten, elongation;
  for (int k = 1; k <= mond.Anzahl(); ++k) {
    daten.push_back(mond[k].Datum);
    elongation.push_back(mond[k].ElongGrad);
  }
  return Mondphasen(daten, elongation);
}

}  // namespace velmora
