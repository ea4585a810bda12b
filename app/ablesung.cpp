#include "app/ablesung.h"

#include <cmath>
#include <cstdio>

#include "app/ereignisse.h"
#include "charts/geometrie.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/wertkurve.h"
#include "sky/suche.h"
#include "sky/tagesnummer.h"

namespace velmora {

namespace {

// "HH:MM" of a clock time in hours, brought into 0..24.
std::string Uhr(double stunden) {
  const double tag = std::fmod(std::fmod(stunden, 24.0) + 24.0, 24.0) / 24.0;
  return UhrzeitText(tag);
}

std::string Tag(double datum) {
  return std::string(WochentagNamen[Wochentag(std::floor(datum))]) + " " + DatumText(datum);
}

const char* SkalaName(Zeitskala modus, bool sommer) {
  if (modus == Zeitskala::Ut) return "UT";
  return sommer ? "MESZ" : "MEZ";
}

Ablesung Sichtbarkeit(double datum, int y, const Lage& lage) {
  const double tag = std::floor(datum);
  const NachtKorrektur korrektur = Zeitkorrektur(false, tag, lage.Zeitskala, lage.Zeitraum);
  // ZeitZuY backwards: the height counts 24 pixels an hour from 15:00 at the bottom line; a
  // clock time of summer time is an hour after its MEZ instant.
  const double h = YVonUnten(y) - RandUnten;
  const double uhr = (h - PlotHoehe * 0.5) / ZeitSkala;
  const bool sommer = lage.Zeitskala == Zeitskala::MezMesz && korrektur.Stunden(uhr - 1) == 1;
  Ablesung a{Tag(datum) + "  " + Uhr(uhr) + " " + SkalaName(lage.Zeitskala, sommer), {}};
  const auto zeit = [korrektur](double mez) {
    return Uhr(mez + korrektur.Stunden(mez > 12 ? mez - 24 : mez));
  };
  const auto& sonne = lage.Tabellen.Sonne;
  if (const Nachbarn k = Klammer(sonne, tag); k.k1 != 0) {
    const SonnenTag& s = sonne[k.k1];
    const SonnenTag& n = sonne[k.k2];
    a.Werte += "SU " + zeit(s.Zeit(SonnenTag::Untergang)) + "  SA " +
               zeit(n.Zeit(SonnenTag::Aufgang)) + "  dunkel " +
               zeit(s.Zeit(SonnenTag::AstronomischEnde)) + "–" +
               zeit(n.Zeit(SonnenTag::AstronomischBeginn));
  }
  const auto& planet = lage.Tabellen.Planet;
  if (lage.Objekt != 0)
    if (const Nachbarn k = Klammer(planet, tag); k.k1 != 0) {
      const PlanetTag& p = planet[k.k1];
      a.Werte += "  Objekt A " + zeit(p.Zeit(PlanetTag::Aufgang)) + " M " +
                 zeit(p.Zeit(PlanetTag::Meridian)) + " U " + zeit(p.Zeit(PlanetTag::Untergang));
    }
  const auto& mond = lage.Tabellen.Mond;
  if (const Nachbarn k = Klammer(mond, tag); k.k1 != 0) {
    char teil[32];
    std::snprintf(teil, sizeof teil, "  Mond %.0f %%", mond[k.k1].Beleuchtet * 100);
    a.Werte += teil;
  }
  return a;
}

Ablesung Wert(Diagramm diagramm, double datum, const Lage& lage) {
  const werte::Wertdiagramm& d = werte::WertdiagrammVon(diagramm);
  std::optional<double> v;
  const bool mond = lage.Objekt == 0 && d.MondSpalte;
  if (mond) {
    const auto spalte = [f = d.MondSpalte](const MondTag& t) { return t.*f; };
    const Nachbarn k = Klammer(lage.Tabellen.Mond, datum);
    v = d.Winkel ? werte::WinkelAm(lage.Tabellen.Mond, k, datum, spalte)
                 : WertAm(lage.Tabellen.Mond, k, datum, spalte, false);
  } else {
    const auto spalte = [f = d.Spalte](const PlanetTag& t) { return t.*f; };
    const Nachbarn k = Klammer(lage.Tabellen.Planet, datum);
    v = d.Winkel ? werte::WinkelAm(lage.Tabellen.Planet, k, datum, spalte)
                 : WertAm(lage.Tabellen.Planet, k, datum, spalte, false);
  }
  Ablesung a{Tag(datum), {}};
  if (!v) return a;
  char text[48];
  switch (diagramm) {
    case Diagramm::Leuchtkraft: std::snprintf(text, sizeof text, "Helligkeit %.2f m", *v); break;
    case Diagramm::Durchmesser: std::snprintf(text, sizeof text, "Durchmesser %.1f\"", *v); break;
    case Diagramm::Elongation: std::snprintf(text, sizeof text, "Elongation %.1f°", *v); break;
    case Diagramm::Beleuchtet:
      std::snprintf(text, sizeof text, "Beleuchtet %.1f %%", *v * 100);
      break;
    default:
      if (mond) std::snprintf(text, sizeof text, "Entfernung %.0f km", *v);
      else std::snprintf(text, sizeof text, "Entfernung %.4f AU", *v);
      break;
  }
  a.Werte = text;
  return a;
}

}  // namespace

std::optional<Ablesung> Ablesen(Diagramm diagramm, int x, int y, const Lage& lage) {
  const int j = x - RandLinks;
  if (j < 0 || j > PlotBreite || y < RandOben || y > RandOben + PlotHoehe) return std::nullopt;
  const bool sicht = diagramm == Diagramm::Sichtbarkeit;
  const Ansicht a = sicht ? SichtbarAnsicht(lage.Zeitraum) : JahresAnsicht(lage.Zeitraum);
  // The year view shows whole days two pixels wide; the month view the day's fraction.
  const double datum = a.Monatsansicht ? a.SpaltenDatum(j) : a.Anfang + j / PixelProTag;
  if (datum > a.Ende + (a.Monatsansicht ? 1 : 0)) return std::nullopt;
  return sicht ? Sichtbarkeit(datum, y, lage) : Wert(diagramm, datum, lage);
}

}  // namespace velmora
