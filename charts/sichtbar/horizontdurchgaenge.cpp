/*
 * Turns nightly crossing times into polylines, one pass per curve and direction. A pass keeps a
 * set of open lines while it walks the columns: a crossing extends a line that ended one column
 * before, or opens a new one. Lines that gain no point are closed.
 */
#include "charts/sichtbar/horizontdurchgaenge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/geometrie.h"

namespace velmora {

namespace {

// Crossings of neighbouring columns farther apart than half an hour belong to two lines.
constexpr double kSprung = ZeitSkala / 2;

// The crossings of one curve in one direction, joined column by column into lines.
void Durchgaenge(Zeichenflaeche& c, const Lage& lage, std::size_t kurve, bool aufwaerts, const Stift& stift) {
  struct Zug {
    std::vector<Zugpunkt> Punkte;
    int x = 0;  // its last column
  };
  std::vector<Zug> offen;
  const auto zeichnen = [&](const std::vector<Zug>& zuege) {
    for (const Zug& z : zuege)
      if (z.Punkte.size() > 1) c.Linienzug(z.Punkte, stift);
  };
  JedeSpalte(SichtbarAnsicht(lage.Zeitraum), [&](int x, double datum) {
    std::vector<Zug> weiter;
    if (const Nachtzeiten* nacht = lage.Beobachtung->Am(kurve, datum)) {
      const NachtKorrektur korrektur = Zeitkorrektur(false, datum, lage.Zeitskala, lage.Zeitraum);
      for (const double zeit : aufwaerts ? nacht->Aufgaenge : nacht->Untergaenge) {
        // fmod brings a time past 24 back to the clock, 25.5 to 1.5, before the conversion.
        const double h = ZeitZuHoehe(std::fmod(zeit, 24.0), korrektur);
        const Zugpunkt p{{x, ZeileVonHoehe(Runde(h))}, {static_cast<double>(x), ZeileVonHoehe(0) - h}};
        const auto z = std::find_if(offen.begin(), offen.end(), [&](const Zug& z) {
          return z.x == x - 1 && std::abs(z.Punkte.back().Genau.y - p.Genau.y) <= kSprung;
        });
        if (z == offen.end()) {
          weiter.push_back({{p}, x});
          continue;
        }
        z->Punkte.push_back(p);
        z->x = x;
        // Taken out of offen, the line cannot gain a second point in this column.
        weiter.push_back(std::move(*z));
        offen.erase(z);
      }
    }
    // Lines still in offen found no crossing here and end; a night without data ends them all.
    zeichnen(offen);
    offen = std::move(weiter);
  });
  zeichnen(offen);
}

}  // namespace

void ZeichneHorizontdurchgaenge(Zeichenflaeche& c, const Lage& lage) {
  if (!lage.Beobachtung) return;
  for (std::size_t k = 0; k < lage.Beobachtung->Kurven.size(); ++k) {
    // A curve without an entry in lage.Kurven falls back to green upwards and red downwards.
    const bool eigeneFarbe = k < lage.Kurven.size();
    const Farbe auf = eigeneFarbe ? lage.Kurven[k].Farbe : Rgb(0, 128, 0);
    const Farbe ab = eigeneFarbe ? lage.Kurven[k].Farbe : Rgb(255, 0, 0);
    Durchgaenge(c, lage, k, true, Stift(auf, 1, StiftStil::Gestrichelt));
    Durchgaenge(c, lage, k, false, Stift(ab, 1, StiftStil::Gestrichelt));
  }
}

}  // namespace velmora
