#include "app/ereignisse.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "sky/ereignissuche.h"
#include "sky/tagesnummer.h"
#include "sky/textformen.h"

namespace velmora {

namespace {

// The steps the year file rounds its values to: degrees, magnitudes, astronomical units and the
// Moon's kilometres.
constexpr double kStufeGrad = 0.1;
constexpr double kStufeHelligkeit = 0.01;
constexpr double kStufeAE = 0.0001;
constexpr double kStufeKm = 1;

// The rows an event is searched in: the year's, with the neighbouring years' edge rows before
// and after it when they are there, so that an event near the turn of the year is decided by
// rows on both of its sides. Only events within the selected year are kept.
template <class Zeile>
struct Reihe {
  // Pointers into the caller's tables, not copies: the tables must stay alive and unchanged while
  // the series is used.
  std::vector<const Zeile*> Zeilen;
  // Runs parallel to Zeilen: index i in both is the same row, so a position found in a column also
  // locates its date.
  std::vector<double> Daten;
  double Anfang = 0, Ende = 0;  // 1 January of the year and of the next

  std::vector<double> Spalte(double Zeile::*wert) const {
    std::vector<double> werte;
    werte.reserve(Zeilen.size());
    for (const Zeile* z : Zeilen) werte.push_back(z->*wert);
    return werte;
  }
  void Aufnehmen(double datum, Ereignisart art, double wert, std::vector<Ereignis>& aus) const {
    if (datum >= Anfang && datum < Ende) aus.push_back({datum, art, wert});
  }
};

// Year table and edge table may be different types; both need Anzahl() and an index that starts at
// 1. An empty year gives an empty series whose Anfang and Ende are both 0, so Aufnehmen accepts
// nothing.
template <class Zeile, class Tab, class Rand>
Reihe<Zeile> ReiheVon(const Tab& jahr, const Rand& vorher, const Rand& nachher) {
  Reihe<Zeile> r;
  if (jahr.Leer()) return r;
  const double erster = jahr[1].Datum, letzter = jahr[jahr.Anzahl()].Datum;
  const auto platz = static_cast<std::size_t>(vorher.Anzahl() + jahr.Anzahl() + nachher.Anzahl());
  r.Zeilen.reserve(platz);
  r.Daten.reserve(platz);
  const auto nehmen = [&r](const Zeile& z) {
    r.Zeilen.push_back(&z);
    r.Daten.push_back(z.Datum);
  };
  // Edge rows that overlap the year are skipped, so no day occurs twice at the seams and the
  // year's own rows win.
  for (int k = 1; k <= vorher.Anzahl(); ++k)
    if (vorher[k].Datum < erster) nehmen(vorher[k]);
  for (int k = 1; k <= jahr.Anzahl(); ++k) nehmen(jahr[k]);
  for (int k = 1; k <= nachher.Anzahl(); ++k)
    if (nachher[k].Datum > letzter) nehmen(nachher[k]);
  // The limits come from the calendar year of the first row, not from the first and last row, so
  // they span the whole year even if rows are missing at an end.
  const int j = KalendertagVon(erster).Jahr;
  r.Anfang = TagesNummerVon(1, 1, j);
  r.Ende = TagesNummerVon(1, 1, j + 1);
  return r;
}

// The extrema of one column as events of kind `art`, keeping those that `gilt` accepts by row
// position and value.
template <class Zeile, class Gilt>
void ExtremaAlsEreignisse(const Reihe<Zeile>& r, double Zeile::*spalte, double stufe,
                          bool groesste, Ereignisart art, Gilt gilt, std::vector<Ereignis>& aus) {
  // A position p may lie between two rows. The same p is read in the value column and in the date
  // column, which works because both have one entry per row.
  const std::vector<double> werte = r.Spalte(spalte);
  for (const double p : Extrema(werte, stufe, groesste)) {
    const double v = WertBei(werte, p);
    if (gilt(p, v)) r.Aufnehmen(WertBei(r.Daten, p), art, v, aus);
  }
}

// Accepts every extremum, for searches without a further condition.
const auto kImmer = [](double, double) { return true; };

// The elongation's size at a crossing, between the rows on either side of it: its sign turns
// there (east becomes west), its size goes on smoothly.
double ElongationBei(const std::vector<double>& elong, const Durchgang& d) {
  const double a = std::fabs(elong[static_cast<std::size_t>(d.Vor)]);
  const double b = std::fabs(elong[static_cast<std::size_t>(d.Nach)]);
  return a + (b - a) * (d.Lage - d.Vor) / (d.Nach - d.Vor);
}

// Where the elongation passes 0° (a conjunction) or ±180° (an opposition): its sign says on which
// side of the Sun in ecliptic longitude the body stands. For Mercury and Venus a passage from
// east to west is the inferior conjunction, from west to east the superior one; they never stand
// opposite the Sun.
void Konjunktionen(const Reihe<PlanetTag>& r, const std::vector<double>& elong, bool innen,
                   Konjunktionswert wert, std::vector<Ereignis>& aus) {
  const bool gemessen = wert == Konjunktionswert::Gemessen;
  for (const Durchgang& d : Durchgaenge(elong, 0)) {
    const Ereignisart art = !innen       ? Ereignisart::Konjunktion
                            : d.Steigend ? Ereignisart::ObereKonjunktion
                                         : Ereignisart::UntereKonjunktion;
    r.Aufnehmen(WertBei(r.Daten, d.Lage), art, gemessen ? ElongationBei(elong, d) : 0, aus);
  }
  if (innen) return;
  for (const Durchgang& d : Durchgaenge(elong, 180))
    r.Aufnehmen(WertBei(r.Daten, d.Lage), Ereignisart::Opposition,
                gemessen                                     ? ElongationBei(elong, d)
                : elong[static_cast<std::size_t>(d.Vor)] > 0 ? 180.0
                                                             : -180.0,
                aus);
}

// Whether the events of chart `d` are asked for (all when `nur` is empty).
bool Gefragt(std::optional<Diagramm> nur, Diagramm d) { return !nur || *nur == d; }

}  // namespace

void Mondereignisse(const Jahrestabellen& t, std::optional<Diagramm> nur,
                    std::vector<Ereignis>& aus) {
  const auto r = ReiheVon<MondTag>(t.Mond, t.Vorjahr.Mond, t.Folgejahr.Mond);
  // The order must match the numbering of p.Phase, which indexes this array and kWinkel alike:
  // phase 3 gives LetztesViertel at −90.
  constexpr Ereignisart kPhasen[] = {Ereignisart::Neumond, Ereignisart::ErstesViertel,
                                     Ereignisart::Vollmond, Ereignisart::LetztesViertel};
  // Elongations are signed, so the last quarter, west of the Sun, is −90 and not 270.
  constexpr double kWinkel[] = {0, 90, 180, -90};
  if (Gefragt(nur, Diagramm::Elongation))
    for (const Phasentermin& p : Mondphasen(r.Daten, r.Spalte(&MondTag::ElongGrad))) {
      const auto i = static_cast<std::size_t>(p.Phase);
      r.Aufnehmen(p.Datum, kPhasen[i], kWinkel[i], aus);
    }
  if (!Gefragt(nur, Diagramm::Entfernung)) return;
  // The flag selects the kind of extremum: false finds minima (nearest), true maxima (farthest).
  ExtremaAlsEreignisse(r, &MondTag::Abstand, kStufeKm, false, Ereignisart::Erdnaehe, kImmer, aus);
  ExtremaAlsEreignisse(r, &MondTag::Abstand, kStufeKm, true, Ereignisart::Erdferne, kImmer, aus);
}

void Planetenereignisse(const Planetenreihe& p, bool innen, Konjunktionswert wert,
                        std::optional<Diagramm> nur, std::vector<Ereignis>& aus) {
  const auto r = ReiheVon<PlanetTag>(p.Jahr, p.Vorjahr, p.Folgejahr);
  if (Gefragt(nur, Diagramm::Elongation)) {
    const std::vector<double> elong = r.Spalte(&PlanetTag::ElongGrad);
    Konjunktionen(r, elong, innen, wert, aus);
    if (innen) {
      ExtremaAlsEreignisse(r, &PlanetTag::ElongGrad, kStufeGrad, true,
                           Ereignisart::GroessteOestlicheElongation,
                           [](double, double v) { return v > 0; }, aus);
      ExtremaAlsEreignisse(r, &PlanetTag::ElongGrad, kStufeGrad, false,
                           Ereignisart::GroessteWestlicheElongation,
                           [](double, double v) { return v < 0; }, aus);
    }
  }
  if (innen && Gefragt(nur, Diagramm::Leuchtkraft)) {
    // Greatest brilliancy is the brightness maximum of the crescent: less than half lit. At
    // full phase near the superior conjunction the magnitude is flat for weeks, and its small
    // turns there are no event of their own.
    const std::vector<double> beleuchtet = r.Spalte(&PlanetTag::Beleuchtet);
    ExtremaAlsEreignisse(r, &PlanetTag::Helligkeit, kStufeHelligkeit, false,
                         Ereignisart::GroessteHelligkeit,
                         [&](double p, double) { return WertBei(beleuchtet, p) < 0.5; }, aus);
  }
  if (!Gefragt(nur, Diagramm::Entfernung)) return;
  ExtremaAlsEreignisse(r, &PlanetTag::Abstand, kStufeAE, false, Ereignisart::Erdnaehe, kImmer,
                       aus);
}

void Helligkeitsereignisse(const Planetenreihe& p, std::optional<Diagramm> nur,
                           std::vector<Ereignis>& aus) {
  if (!Gefragt(nur, Diagramm::Leuchtkraft)) return;
  const auto r = ReiheVon<PlanetTag>(p.Jahr, p.Vorjahr, p.Folgejahr);
  ExtremaAlsEreignisse(r, &PlanetTag::Helligkeit, kStufeHelligkeit, false,
                       Ereignisart::GroessteHelligkeit, kImmer, aus);
}

void Perihelereignisse(const Planetenreihe& p, const std::vector<double>& perihel, double q,
                       std::optional<Diagramm> nur, std::vector<Ereignis>& aus) {
  if (!Gefragt(nur, Diagramm::Entfernung)) return;
  const auto r = ReiheVon<PlanetTag>(p.Jahr, p.Vorjahr, p.Folgejahr);
  for (double datum : perihel) r.Aufnehmen(datum, Ereignisart::Perihel, q, aus);
}

void NachDatum(std::vector<Ereignis>& ereignisse) {
  std::stable_sort(ereignisse.begin(), ereignisse.end(),
                   [](const Ereignis& a, const Ereignis& b) { return a.Datum < b.Datum; });
}

const char* EreignisKuerzel(Ereignisart art) {
  switch (art) {
    case Ereignisart::UntereKonjunktion: return "UK";
    case Ereignisart::ObereKonjunktion: return "OK";
    case Ereignisart::GroessteOestlicheElongation: return "GöE";
    case Ereignisart::GroessteWestlicheElongation: return "GwE";
    case Ereignisart::GroessteHelligkeit: return "GH";
    case Ereignisart::Konjunktion: return "K";
    case Ereignisart::Opposition: return "O";
    case Ereignisart::Erdnaehe: return "EN";
    case Ereignisart::Erdferne: return "EF";
    case Ereignisart::Neumond: return "NM";
    case Ereignisart::ErstesViertel: return "EV";
    case Ereignisart::Vollmond: return "VM";
    case Ereignisart::LetztesViertel: return "LV";
    case Ereignisart::Perihel: return "P";
  }
  return "";
}

// Also decides the unit in EreignisZeile. A new kind of event lands on the elongation chart unless
// it gets a case here.
Diagramm EreignisDiagramm(Ereignisart art) {
  switch (art) {
    case Ereignisart::GroessteHelligkeit: return Diagramm::Leuchtkraft;
    case Ereignisart::Erdnaehe:
    case Ereignisart::Erdferne:
    case Ereignisart::Perihel: return Diagramm::Entfernung;
    default: return Diagramm::Elongation;
  }
}

std::string EreignisZeile(const Ereignis& e, Zeitskala skala, bool kilometer,
                          const std::string& vorsatz) {
  const Uhrminute uhr = AufUhr(std::floor(e.Datum * 1440 + 0.5), skala);
  const double datum = uhr.Minute / 1440;
  std::string wert;
  switch (EreignisDiagramm(e.Art)) {
    case Diagramm::Leuchtkraft: wert = ZahlText(e.Wert, 2) + " m"; break;
    case Diagramm::Entfernung: wert = kilometer ? ZahlText(e.Wert, 0) + " km" : ZahlText(e.Wert, 4) + " AU"; break;
    default: wert = ZahlText(e.Wert, 1) + "°"; break;
  }
  return DatumText(datum) + '\t' + vorsatz + EreignisName(e.Art) + '\t' + UhrzeitText(datum) + ' ' +
         uhr.Name + '\t' + wert;
}

}  // namespace velmora
