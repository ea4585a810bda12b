#include "charts/werte/wertdiagramm.h"

#include <array>
#include <cstddef>
#include <string>

#include "charts/geometrie.h"
#include "charts/werte/farben.h"
#include "charts/werte/wertkurve.h"

namespace velmora::werte {

namespace {

// A height in pixels. An absurd value from a bad year file (huge, infinite, not a number) is held
// 10000 pixels below or above the plot: it lifts the pen like any point off the scale, a line to
// it leaves the bitmap as a line to the true point would, and the rounding cannot overflow.
double Pixelhoehe(double h) {
  constexpr double kWeitAussen = 10000;
  if (!(h > -kWeitAussen)) return -kWeitAussen;
  if (!(h < kWeitAussen)) return kWeitAussen;
  return h;
}

// Magnitudes of the Moon: 0 on the bottom line, −20 on the top line.
double HoeheMondHelligkeit(double mag) { return Pixelhoehe(-mag * HelligkeitSkala); }
// Magnitudes of every other object: +14 on the bottom line, −6 on the top line; 0 at h = 302.
double HoeheHelligkeit(double mag) {
  return Pixelhoehe(PlotHoehe * 0.05 * 14 - mag * HelligkeitSkala);
}
// Apparent diameter in arcseconds, 0 to 70.
double HoeheDurchmesser(double bogensekunden) { return Pixelhoehe(bogensekunden * DurchmesserSkala); }
// Elongation in degrees, −180 on the bottom line, 0 in the middle, +180 on the top line.
double HoeheElongation(double grad) { return Pixelhoehe(grad * ElongationSkala + PlotHoehe * 0.5); }
// The Moon's apparent diameter in arcseconds, 1750 to 2050.
double HoeheMondDurchmesser(double bogensekunden) {
  return Pixelhoehe((bogensekunden - 1750) * (PlotHoehe / 300.0));
}
// Illuminated fraction 0 to 1 (the axis is labelled in percent).
double HoeheLeuchtteil(double anteil) { return Pixelhoehe(anteil * TeilSkala * 100); }
// Distance in astronomical units, 0 to 32.
double HoeheEntfernung(double ae) { return Pixelhoehe(ae * EntfernungSkala); }
// The Moon's distance in kilometres, 350 000 to 410 000; the axis counts thousands.
double HoeheMondEntfernung(double km) { return Pixelhoehe((km - 350000) * (PlotHoehe / 60000.0)); }

// `text` with blanks put in front until it has at least `laenge` characters.
std::string MitBlanks(std::string text, std::size_t laenge) {
  if (text.size() < laenge) text.insert(0, laenge - text.size(), ' ');
  return text;
}

std::string Magnitude(int mag) { return MitBlanks(std::to_string(mag) + " m", 5); }
std::string Bogensekunden(int v) { return MitBlanks(std::to_string(v) + "\"", 4); }
std::string Grad(int v) { return std::to_string(v) + "°"; }
std::string Prozent(int v) { return std::to_string(v) + "%"; }
std::string Astronomische(int v) { return std::to_string(v) + " AU"; }
std::string Ganz(int v) { return std::to_string(v); }

// Saturn's rings, 2.303 globe diameters across, as a silver line over the globe's.
constexpr double kRingFaktor = 2.303;
void SaturnsRinge(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (!lage.Merkmale.Ringe) return;
  const auto ringe = [&d](const PlanetTag& t) { return kRingFaktor * (t.*d.Spalte); };
  Wertkurve(c, {kRingSilber, 2}, lage.Zeitraum, lage.Tabellen.Planet, ringe, d.Skala.HoeheGenau, false);
}

// Both lines named in the right margin just above where they end.
void SaturnsRingnamen(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (!lage.Merkmale.Ringe) return;
  const PlanetTabelle& tab = lage.Tabellen.Planet;
  const auto globus = [&d](const PlanetTag& t) { return t.*d.Spalte; };
  const auto ringe = [&d](const PlanetTag& t) { return kRingFaktor * (t.*d.Spalte); };
  const double ende = lage.Zeitraum.JahrEnde;
  const Nachbarn k = Klammer(tab, ende);
  const auto planet = WertAm(tab, k, ende, globus, false);
  const auto ring = WertAm(tab, k, ende, ringe, false);
  if (!planet || !ring) return;
  const int x = RandLinks + PlotBreite + 3;
  c.TextOut(x, ZeileVonHoehe(d.Skala.Hoehe(*planet)) - 3, "Planet", {});
  c.TextOut(x, ZeileVonHoehe(d.Skala.Hoehe(*ring)) - 3, "Ringe", {});
}

// The Moon is far brighter than any planet, so it gets a range of its own.
constexpr Wertskala kMondHelligkeit{HoeheMondHelligkeit, {-20, 0, 1, 0.25, 1, Magnitude, false}};
// The Moon's diameter and distance change by a seventh over a month, around values far beyond
// the planets' axes: each gets a range of its own around what the Moon reaches.
constexpr Wertskala kMondDurchmesser{HoeheMondDurchmesser,
                                     {1750, 2050, 50, 12.5, 1, Bogensekunden, false}};
constexpr Wertskala kMondEntfernung{HoeheMondEntfernung,
                                    {350, 410, 10, 2.5, 0.001, Ganz, true, "1000 km"}};

constexpr std::array<Wertdiagramm, 5> kWertdiagramme{{
    {.Ziel = Diagramm::Leuchtkraft,
     .StatusKurve = "Planeten-Leuchtkraft wird gezeichnet.",
     .StatusRaster = "Achsraster \"Helligkeit\" wird erstellt.",
     .Spalte = &PlanetTag::Helligkeit,
     .Skala = {HoeheHelligkeit, {-6, 14, 1, 0.25, 1, Magnitude, false}},
     .MondSpalte = &MondTag::Helligkeit,
     .MondSkala = &kMondHelligkeit,
     .OhneFesterOrt = "Keine Helligkeit für Objekte mit festen Koordinaten"},
    {.Ziel = Diagramm::Durchmesser,
     .StatusKurve = "Planeten-Durchmesser wird gezeichnet.",
     .StatusRaster = "Achsraster \"Durchmesser\" wird erstellt.",
     .Spalte = &PlanetTag::Groesse,
     .Skala = {HoeheDurchmesser, {0, 70, 10, 2.5, 1, Bogensekunden, false}},
     .MondSpalte = &MondTag::Groesse,
     .MondSkala = &kMondDurchmesser,
     .Zusatz = SaturnsRinge,
     .Zusatznamen = SaturnsRingnamen,
     .OhneKleinkoerper = "Kein Durchmesser für Kometen und Kleinplaneten",
     .OhneFesterOrt = "Kein Durchmesser für Objekte mit festen Koordinaten"},
    {.Ziel = Diagramm::Elongation,
     .StatusKurve = "Planeten-Elongation wird gezeichnet.",
     .StatusRaster = "Achsraster \"Elongation\" wird erstellt.",
     .Spalte = &PlanetTag::ElongGrad,
     .Skala = {HoeheElongation, {-180, 180, 20, 5, 1, Grad, true}},
     .MondSpalte = &MondTag::ElongGrad,
     .Winkel = true},
    {.Ziel = Diagramm::Beleuchtet,
     .StatusKurve = "Planeten-Leuchtteil wird gezeichnet.",
     .StatusRaster = "Achsraster \"Beleuchteter Teil\" wird erstellt.",
     .Spalte = &PlanetTag::Beleuchtet,
     .Skala = {HoeheLeuchtteil, {0, 100, 10, 2.5, 100, Prozent, true}},
     .MondSpalte = &MondTag::Beleuchtet,
     .OhneFesterOrt = "Kein beleuchteter Teil für Objekte mit festen Koordinaten"},
    {.Ziel = Diagramm::Entfernung,
     .StatusKurve = "Planeten-Entfernung wird gezeichnet.",
     .StatusRaster = "Achsraster \"Entfernung\" wird erstellt.",
     .Spalte = &PlanetTag::Abstand,
     .Skala = {HoeheEntfernung, {0, 32, 2, 0.5, 1, Astronomische, true}},
     .MondSpalte = &MondTag::Abstand,
     .MondSkala = &kMondEntfernung,
     .OhneFesterOrt = "Keine Entfernung für Objekte mit festen Koordinaten"},
}};

}  // namespace

std::span<const Wertdiagramm> Wertdiagramme() { return kWertdiagramme; }

const Wertdiagramm& WertdiagrammVon(Diagramm ziel) {
  // The entries stand in the order of the charts, after the visibility chart (which has none).
  return kWertdiagramme.at(static_cast<std::size_t>(ziel) - 1);
}

}  // namespace velmora::werte
