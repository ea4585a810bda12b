#include "charts/werte/wertdiagramm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "charts/geometrie.h"
#include "charts/werte/farben.h"
#include "charts/werte/wertkurve.h"
#include "sky/textformen.h"

namespace velmora::werte {

namespace {

// The scale from its parts (wertdiagramm.h: Wertskala); the axis' minor step is a quarter of its
// step.
constexpr Wertskala Skala(double versatz, double null, double proWert, double von, double bis, double schritt,
                          const char* nachsatz, std::size_t mindestlaenge, bool beidseitig,
                          double faktor = 1, const char* einheit = nullptr) {
  return {versatz, null, proWert,
          {.Von = von, .Bis = bis, .Schritt = schritt, .Unterschritt = schritt / 4, .Faktor = faktor,
           .Nachsatz = nachsatz, .Mindestlaenge = mindestlaenge, .Beidseitig = beidseitig, .Einheit = einheit}};
}

// `text` with blanks put in front until it has at least `laenge` characters.
std::string MitBlanks(std::string text, std::size_t laenge) {
  if (text.size() < laenge) text.insert(0, laenge - text.size(), ' ');
  return text;
}

// Saturn's rings, 2.303 globe diameters across, as a silver line over the globe's.
constexpr double kRingFaktor = 2.303;
void SaturnsRinge(Zeichenflaeche& c, const Lage& lage, const Wertdiagramm& d) {
  if (!lage.Merkmale.Ringe) return;
  const auto ringe = [&d](const PlanetTag& t) { return kRingFaktor * (t.*d.Spalte); };
  Wertkurve(c, {kRingSilber, 2}, lage.Zeitraum, lage.Tabellen.Planet, ringe, SkalaFuer(d, lage), false);
}

// The rings' line lies above the globe's, by their factor.
Wertspanne SaturnsRingspanne(const Lage& lage, Wertspanne s) {
  if (lage.Merkmale.Ringe) s.Max = std::max(s.Max, kRingFaktor * s.Max);
  return s;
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
  const Wertskala& skala = SkalaFuer(d, lage);
  c.TextOut(x, ZeileVonHoehe(skala.Hoehe(*planet)) - 3, "Planet", {});
  c.TextOut(x, ZeileVonHoehe(skala.Hoehe(*ring)) - 3, "Ringe", {});
}

// Magnitudes of the Moon: 0 on the bottom line, −20 on the top line. The Moon is far brighter
// than any planet, so it gets a range of its own.
constexpr Wertskala kMondHelligkeit = Skala(0, 0, -HelligkeitSkala, -20, 0, 1, " m", 5, false);
// The Moon's diameter and distance change by a seventh over a month, around values far beyond
// the planets' axes: each gets a range of its own around what the Moon reaches. Its diameter in
// arcseconds, 1750 to 2050; its distance in kilometres, 350 000 to 410 000, the axis counting
// thousands.
constexpr Wertskala kMondDurchmesser = Skala(0, 1750, PlotHoehe / 300.0, 1750, 2050, 50, "\"", 4, false);
constexpr Wertskala kMondEntfernung =
    Skala(0, 350000, PlotHoehe / 60000.0, 350, 410, 10, "", 0, true, 0.001, "1000 km");

constexpr std::array<Wertdiagramm, 5> kWertdiagramme{{
    {.Ziel = Diagramm::Leuchtkraft,
     .StatusKurve = "Planeten-Leuchtkraft wird gezeichnet.",
     .StatusRaster = "Achsraster \"Helligkeit\" wird erstellt.",
     .Spalte = &PlanetTag::Helligkeit,
     // Magnitudes of every other object: +14 on the bottom line, −6 on the top line; 0 at h = 302.
     .Skala = Skala(PlotHoehe * 0.05 * 14, 0, -HelligkeitSkala, -6, 14, 1, " m", 5, false),
     .MondSpalte = &MondTag::Helligkeit,
     .MondSkala = &kMondHelligkeit,
     .OhneFesterOrt = "Keine Helligkeit für Objekte mit festen Koordinaten"},
    {.Ziel = Diagramm::Durchmesser,
     .StatusKurve = "Planeten-Durchmesser wird gezeichnet.",
     .StatusRaster = "Achsraster \"Durchmesser\" wird erstellt.",
     .Spalte = &PlanetTag::Groesse,
     // Apparent diameter in arcseconds, 0 to 70.
     .Skala = Skala(0, 0, DurchmesserSkala, 0, 70, 10, "\"", 4, false),
     .MondSpalte = &MondTag::Groesse,
     .MondSkala = &kMondDurchmesser,
     .Zusatz = SaturnsRinge,
     .Zusatznamen = SaturnsRingnamen,
     .ZusatzSpanne = SaturnsRingspanne,
     .OhneKleinkoerper = "Kein Durchmesser für Kometen und Kleinplaneten",
     .OhneFesterOrt = "Kein Durchmesser für Objekte mit festen Koordinaten"},
    {.Ziel = Diagramm::Elongation,
     .StatusKurve = "Planeten-Elongation wird gezeichnet.",
     .StatusRaster = "Achsraster \"Elongation\" wird erstellt.",
     .Spalte = &PlanetTag::ElongGrad,
     // Elongation in degrees, −180 on the bottom line, 0 in the middle, +180 on the top line.
     .Skala = Skala(PlotHoehe * 0.5, 0, ElongationSkala, -180, 180, 20, "°", 0, true),
     .MondSpalte = &MondTag::ElongGrad,
     .Winkel = true},
    {.Ziel = Diagramm::Beleuchtet,
     .StatusKurve = "Planeten-Leuchtteil wird gezeichnet.",
     .StatusRaster = "Achsraster \"Beleuchteter Teil\" wird erstellt.",
     .Spalte = &PlanetTag::Beleuchtet,
     // Illuminated fraction 0 to 1, the axis labelled in percent.
     .Skala = Skala(0, 0, TeilSkala * 100, 0, 100, 10, "%", 0, true, 100),
     .MondSpalte = &MondTag::Beleuchtet,
     .OhneFesterOrt = "Kein beleuchteter Teil für Objekte mit festen Koordinaten"},
    {.Ziel = Diagramm::Entfernung,
     .StatusKurve = "Planeten-Entfernung wird gezeichnet.",
     .StatusRaster = "Achsraster \"Entfernung\" wird erstellt.",
     .Spalte = &PlanetTag::Abstand,
     // Distance in astronomical units, 0 to 32.
     .Skala = Skala(0, 0, EntfernungSkala, 0, 32, 2, " AU", 0, true),
     .MondSpalte = &MondTag::Abstand,
     .MondSkala = &kMondEntfernung,
     .OhneFesterOrt = "Keine Entfernung für Objekte mit festen Koordinaten"},
}};

}  // namespace

std::string Wertachse::Beschriftung(double wert) const {
  // The fixed axes have always written a minus as the hyphen of std::to_string. Their whole
  // numbers, some fifty labels every year change, are written the short way.
  if (Stellen == 0 && wert == std::trunc(wert) && std::fabs(wert) < 1e15)
    return MitBlanks(std::to_string(static_cast<long long>(wert)) + Nachsatz, Mindestlaenge);
  std::string zahl = ZahlText(wert, Stellen);
  if (constexpr std::string_view kMinus = "−"; zahl.starts_with(kMinus)) zahl.replace(0, kMinus.size(), "-");
  return MitBlanks(zahl + Nachsatz, Mindestlaenge);
}

std::span<const Wertdiagramm> Wertdiagramme() { return kWertdiagramme; }

const Wertdiagramm& WertdiagrammVon(Diagramm ziel) {
  // The entries stand in the order of the charts, after the visibility chart (which has none).
  return kWertdiagramme.at(static_cast<std::size_t>(ziel) - 1);
}

}  // namespace velmora::werte
