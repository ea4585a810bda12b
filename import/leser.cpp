#include "import/leser.h"

#include <cmath>
#include <cstdint>

#include "import/abschnitt.h"
#include "sky/text1252.h"

namespace velmora {

namespace {
SonnenTag SonnenZeile(Feldleser& f) {
  SonnenTag t;
  t.Datum = f.Datum();
  for (double& zeit : t.Zeiten) zeit = f.Zeit(kKeineZeit);
  return t;
}

MondTag MondZeile(Feldleser& f) {
  MondTag t;
  t.Datum = f.Datum();
  for (double& zeit : t.Zeiten) zeit = f.Zeit(kKeineZeit);
  t.Beleuchtet = f.Zahl();
  t.Groesse = f.Zahl();
  t.Helligkeit = f.Zahl();
  t.ElongGrad = f.Zahl();
  t.Abstand = f.Zahl();
  return t;
}

PlanetTag PlanetZeile(Feldleser& f) {
  PlanetTag t;
  t.Datum = f.Datum();
  for (double& zeit : t.Zeiten) zeit = f.Zeit(kKeineZeit);
  t.Helligkeit = f.Zahl();
  t.Groesse = f.Zahl();
  t.ElongGrad = f.Zahl();
  t.Beleuchtet = f.Zahl();
  t.Abstand = f.Zahl();
  return t;
}

GrfEintrag GrfZeile(Feldleser& f) {
  GrfEintrag g;
  g.Datum = f.Datum();
  g.Durchgang1 = f.Zeit(kKeineZeit);
  g.Anzahl = 1;
  if (!f.NaechstesOhneRand().empty()) {
    g.Durchgang2 = f.Zeit(kKeineZeit);
    g.Anzahl = 2;
  }
  return g;
}

JMondEreignis JMondZeile(Feldleser& f) {
  JMondEreignis e;
  e.Datum = f.Datum();
  e.Beginn = f.Zeit(kKeineZeit);
  e.Mond = static_cast<std::uint8_t>(f.Ganzzahl(0, 255, "ungültige Mondnummer (0 bis 255)"));
  e.Art = std::string(f.Text().substr(0, 2));
  f.Ueberspringen();
  e.Ende = f.Zeit(kKeineZeit);
  return e;
}

// Each row becomes the night that begins on its evening: a time before noon belongs to the night
// of the date before. Later rows overwrite, so the morning time of a date replaces whatever
// evening time the previous row held in that column.
void NaechteZuordnen(MondTabelle& mond) {
  for (int k = 2; k <= mond.Anzahl(); ++k)
    for (int spalte = MondTag::Aufgang; spalte <= MondTag::Untergang; ++spalte) {
      double& zeit = mond[k].Zeit(spalte);
      if (zeit < kMittag) {
        mond[k - 1].Zeit(spalte) = zeit;
        zeit = kKeineZeit;
      }
    }
}

// Drops trailing rows whose night lacks a rise or a set. A time at noon counts as lacking too:
// it lies outside every night, where the charts put a missing one.
void UnvollstaendigeNaechteEntfernen(MondTabelle& mond) {
  const auto fehlt = [](double zeit) { return !IstZeit(zeit) || std::fabs(zeit - kMittag) < 0.01; };
  int n = mond.Anzahl();
  while (n >= 1 && (fehlt(mond[n].Zeit(MondTag::Aufgang)) || fehlt(mond[n].Zeit(MondTag::Untergang))))
    --n;
  mond.Kuerzen(n);
}

// The planet's own section from `leser` on into `planet`.
Lesestand PlanetAbschnitt(ZeilenLeser& leser, const Jahresdatei& datei, const char* marker,
                          PlanetTabelle& planet, Fehlerliste& fehler) {
  return AbschnittLesen(leser, {datei, marker, PlanetTabelle::kKapazitaet, true}, planet,
                        PlanetZeile, fehler);
}

}  // namespace

void LiesDaemmerung(const Jahresdatei& datei, SonnenTabelle& sonne, std::string& ort,
                    Fehlerliste& fehler) {
  sonne.Leeren();
  if (!datei.Gueltig()) {
    fehler.push_back({kDateiFehlt});
    return;
  }
  ZeilenLeser leser = datei.Leser();
  leser.Lies();
  leser.Lies();
  ort = Windows1252ZuUtf8(leser.Lies());
  // One row is left free for the copy of the last.
  AbschnittLesen(leser, {datei, "-SONNE-", SonnenTabelle::kKapazitaet - 1, true, kFalschesFormat},
                 sonne, SonnenZeile, fehler);
  const int n = sonne.Anzahl();
  if (n >= 1) sonne[n + 1] = sonne[n];
}

void LiesDaemmerung(const std::filesystem::path& datei, SonnenTabelle& sonne, std::string& ort,
                    Fehlerliste& fehler) {
  LiesDaemmerung(Jahresdatei(datei), sonne, ort, fehler);
}

void LiesMond(const Jahresdatei& datei, MondTabelle& mond, Fehlerliste& fehler) {
  mond.Leeren();
  if (!datei.Gueltig()) return;
  ZeilenLeser leser = datei.Leser();
  AbschnittLesen(leser, {datei, kMondMarker, MondTabelle::kKapazitaet, true, kFalschesFormat}, mond,
                 MondZeile, fehler);
  if (mond.Anzahl() >= 2) NaechteZuordnen(mond);
  UnvollstaendigeNaechteEntfernen(mond);
}

void LiesMond(const std::filesystem::path& datei, MondTabelle& mond, Fehlerliste& fehler) {
  LiesMond(Jahresdatei(datei), mond, fehler);
}

void LiesPlanet(const Jahresdatei& datei, const Objektangabe& planet, Jahrestabellen& t,
                Fehlerliste& fehler) {
  const auto leeren = [&t] {
    t.Planet.Leeren();
    t.Grf.Leeren();
    t.JMonde.Leeren();
  };
  leeren();
  if (!planet.Marker || !datei.Gueltig()) return;
  ZeilenLeser leser = datei.Leser();
  // "-GRF-" and "-JMONDE-" are searched onwards from where the section before ended. A row of
  // another year in any of the three leaves all three empty.
  Lesestand stand = PlanetAbschnitt(leser, datei, planet.Marker, t.Planet, fehler);
  if (stand == Lesestand::Ganz && planet.Merkmale.JupiterMonde) {
    stand = AbschnittLesen(leser, {datei, "-GRF-", GrfTabelle::kKapazitaet, false}, t.Grf, GrfZeile,
                           fehler);
    if (stand == Lesestand::Ganz)
      stand = AbschnittLesen(leser, {datei, "-JMONDE-", JMondTabelle::kKapazitaet, false}, t.JMonde,
                             JMondZeile, fehler);
  }
  if (stand == Lesestand::FalschesJahr) leeren();
}

void LiesPlanetzeilen(const Jahresdatei& datei, const Objektangabe& planet, PlanetTabelle& zeilen,
                      Fehlerliste& fehler) {
  zeilen.Leeren();
  if (!planet.Marker || !datei.Gueltig()) return;
  ZeilenLeser leser = datei.Leser();
  if (PlanetAbschnitt(leser, datei, planet.Marker, zeilen, fehler) == Lesestand::FalschesJahr)
    zeilen.Leeren();
}

void LiesPlanet(const std::filesystem::path& datei, const Objektangabe& planet, Jahrestabellen& t,
                Fehlerliste& fehler) {
  LiesPlanet(Jahresdatei(datei), planet, t, fehler);
}

}  // namespace velmora
