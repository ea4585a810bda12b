#include "app/ablesung.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ereignisse.h"
#include "charts/alle/planetenlinien.h"
#include "charts/geometrie.h"
#include "charts/jupiter/zeichne_jupiter.h"
#include "charts/werte/beobachtungszeit.h"
#include "charts/werte/wertdiagramm.h"
#include "charts/werte/wertkurve.h"
#include "ephem/zeit.h"
#include "sky/jupitermonde.h"
#include "sky/objekte.h"
#include "sky/suche.h"
#include "sky/tagesnummer.h"
#include "sky/textformen.h"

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

// The hours the chosen time scale adds to a clock time of the file (MEZ) in the night of
// `korrektur`.
int Verschiebung(double mez, const NachtKorrektur& korrektur) {
  return korrektur.Stunden(mez > 12 ? mez - 24 : mez);
}

// A clock time of the file (MEZ) as the chosen time scale shows it in the night of `korrektur`.
std::string Zeit(double mez, const NachtKorrektur& korrektur) {
  return Uhr(mez + Verschiebung(mez, korrektur));
}

// "DD.MM.YYYY HH:MM" of a clock time of the file (MEZ) on day `datum`, as the chosen time scale
// shows it in the night of `korrektur` (UT can move it to the day before).
std::string Zeitpunkt(double datum, double mez, const NachtKorrektur& korrektur) {
  const double minute = AufMinute(datum + (mez + Verschiebung(mez, korrektur)) / 24);
  return DatumText(minute) + " " + UhrzeitText(minute);
}

// The scale's name for a clock time of the file (MEZ) in the night of `korrektur`.
const char* SkalaBei(double mez, const NachtKorrektur& korrektur, Zeitskala modus) {
  return SkalaName(modus, modus == Zeitskala::MezMesz && Verschiebung(mez, korrektur) == 1);
}

const char* MondName(int mond) {
  return mond >= 1 && mond <= 4 ? kMondNamen[mond - 1] : nullptr;
}

// The kind of a moon event in words, with its code as the legend gives it. The layer draws by
// the first letter, and so it is named; BV and VB change kind halfway.
std::string ArtText(const std::string& art) {
  if (art == "BV") return "Bedeckung, dann Verfinsterung (BV)";
  if (art == "VB") return "Verfinsterung, dann Bedeckung (VB)";
  const char* name = nullptr;
  switch (art.empty() ? '\0' : art[0]) {
    case 'D': name = "Durchgang"; break;
    case 'S': name = "Schattendurchgang"; break;
    case 'B': name = "Bedeckung"; break;
    case 'V': name = "Verfinsterung"; break;
    default: return "unbekanntes Ereignis „" + art + "“";
  }
  return std::string(name) + " (" + art + ")";
}

// Pixels from (x, y) to the box [links, rechts] × [oben, unten], counted as the larger of the
// two directions.
int Abstand(int x, int y, int links, int oben, int rechts, int unten) {
  const int dx = std::max({0, links - x, x - rechts});
  const int dy = std::max({0, oben - y, y - unten});
  return std::max(dx, dy);
}

// A Jupiter mark under the pointer: its text and the night it is drawn in.
struct Marke {
  std::string Text;
  double Nacht = 0;
};

// The moon event line or Red Spot ring nearest to (x, y) within kMarkenAbstand, in words; the
// places come from the layer that draws them.
std::optional<Marke> JupiterMarke(int x, int y, const Lage& lage,
                                  const std::optional<GrsAngabe>& grs) {
  int bester = kMarkenAbstand + 1;
  Marke marke;
  std::string& text = marke.Text;
  for (const MondLinie& l : MondLinien(lage)) {
    const int d = Abstand(x, y, l.X, std::min(l.Y1, l.Y2), l.X, std::max(l.Y1, l.Y2));
    if (d >= bester) continue;
    bester = d;
    marke.Nacht = l.Nacht;
    const JMondEreignis& e = lage.Tabellen.JMonde[l.Ereignis];
    const NachtKorrektur k = Zeitkorrektur(false, l.Nacht, lage.Zeitskala, lage.Zeitraum);
    const char* name = MondName(e.Mond);
    const double beginn = ZeitOder(e.Beginn, kMittag);
    text = (name ? std::string(name) : "Mond " + std::to_string(e.Mond)) + ": " + ArtText(e.Art) +
           ", " + Zeitpunkt(e.Datum, beginn, k) + "–" + Zeit(ZeitOder(e.Ende, kMittag), k) + " " +
           SkalaBei(beginn, k, lage.Zeitskala);
  }
  for (const GrfRing& r : GrfRinge(lage)) {
    const int d = Abstand(x, y, r.Links, r.Oben, r.Rechts - 1, r.Unten - 1);
    if (d >= bester) continue;
    bester = d;
    marke.Nacht = r.Nacht;
    const NachtKorrektur k = Zeitkorrektur(false, r.Nacht, lage.Zeitskala, lage.Zeitraum);
    const double datum = lage.Tabellen.Grf[r.Eintrag].Datum;
    text = "Großer Roter Fleck: Durchgang " + Zeitpunkt(datum, r.Zeit, k) + " " +
           SkalaBei(r.Zeit, k, lage.Zeitskala);
    if (grs) {
      // The transit's instant: its MEZ clock time on the row's date.
      const double jdUt = ephem::MezTagesbeginn(JdnVon(datum)) + r.Zeit / 24;
      const double laenge =
          std::fmod(std::fmod(ephem::GrsLaenge(*grs, jdUt), 360.0) + 360.0, 360.0);
      text += ", Länge " + ZahlText(laenge, 1) + "° (System II)";
    } else {
      text += ", Länge nicht in der Jahresdatei";
    }
  }
  if (bester > kMarkenAbstand) return std::nullopt;
  return marke;
}

// The rows of the night that begins on day `nacht`: its evening's and the next, its morning's
// (the last row stands for both at the table's end); {0, 0} when the table has no row of that
// day. Klammer would give the row before the night's evening.
template <class Tab>
Nachbarn NachtZeilen(const Tab& tabelle, double nacht) {
  if (tabelle.Leer()) return {};
  const int k = ErsteNichtVor(tabelle, nacht);
  if (tabelle[k].Datum != nacht) return {};
  return {k, std::min(k + 1, tabelle.Anzahl())};
}

// Weekday, date and clock time of the pointer at height `uhr` (the time scale's clock, hours
// from −12 to 12 around midnight) in the night that begins on day `nacht`: the evening is that
// day, the hours after midnight are the next.
std::string Nachtzeit(double nacht, double uhr, const char* skala) {
  const double minute = AufMinute(nacht + 1 + uhr / 24);
  return Tag(minute) + "  " + UhrzeitText(minute) + " " + skala;
}

// "  Jupiter A 21:14  Saturn U 04:02": the overview's planets whose line at column x is drawn
// within kMarkenAbstand rows of y, each with the time of that line in the night `tag`.
template <class Zeit>
std::string Planetenlinien(double tag, int x, int y, const Lage& lage, Zeit zeit) {
  std::string text;
  const auto spalte = alle::LinienspalteAn(lage, x);
  if (!spalte) return text;
  constexpr const char* kKurz[] = {"A", "M", "U"};
  for (std::size_t i = 0; i < lage.Kurven.size(); ++i) {
    const PlanetTabelle& tab = *lage.Kurven[i].Tabelle;
    const Nachbarn k = NachtZeilen(tab, tag);
    if (k.k1 == 0) continue;
    for (std::size_t s = 0; s < 3; ++s) {
      const alle::Linienpunkt& p = spalte->Punkte[i][s];
      if (p.Himmel == alle::Himmel::Tag || std::abs(ZeileVonHoehe(p.Hoehe) - y) > kMarkenAbstand)
        continue;
      text += std::string("  ") + lage.Kurven[i].Name + " " + kKurz[s] + " " +
              zeit(tab[k.k1].Zeichenzeit(static_cast<int>(s) + 1));
    }
  }
  return text;
}

Ablesung Sichtbarkeit(double tag, int x, int y, const Lage& lage,
                      const std::optional<GrsAngabe>& grs) {
  // ZeitZuY backwards: the height counts 24 pixels an hour from 15:00 at the bottom line; a
  // clock time of summer time is an hour after its MEZ instant.
  const double h = YVonUnten(y) - RandUnten;
  const double uhr = (h - PlotHoehe * 0.5) / ZeitSkala;
  const auto datum = [&](double nacht) {
    const NachtKorrektur k = Zeitkorrektur(false, nacht, lage.Zeitskala, lage.Zeitraum);
    const bool sommer = lage.Zeitskala == Zeitskala::MezMesz && k.Stunden(uhr - 1) == 1;
    return Nachtzeit(nacht, uhr, SkalaName(lage.Zeitskala, sommer));
  };
  // A named mark dates the pointer by its own night, so that the two never disagree.
  if (auto marke = JupiterMarke(x, y, lage, grs)) return {datum(marke->Nacht), std::move(marke->Text), true};
  Ablesung a{datum(tag), {}};
  const NachtKorrektur korrektur = Zeitkorrektur(false, tag, lage.Zeitskala, lage.Zeitraum);
  const auto zeit = [korrektur](double mez) { return Zeit(mez, korrektur); };
  const auto& sonne = lage.Tabellen.Sonne;
  if (const Nachbarn k = NachtZeilen(sonne, tag); k.k1 != 0) {
    const SonnenTag& s = sonne[k.k1];
    const SonnenTag& n = sonne[k.k2];
    a.Werte +=
        "SU " + zeit(s.Zeichenzeit(SonnenTag::Untergang)) + "  SA " + zeit(n.Zeichenzeit(SonnenTag::Aufgang));
    // A summer night without astronomical darkness has neither time in the file.
    const double ende = s.Zeit(SonnenTag::AstronomischEnde);
    const double beginn = n.Zeit(SonnenTag::AstronomischBeginn);
    a.Werte += !IstZeit(ende) && !IstZeit(beginn)
                   ? "  nicht dunkel"
                   : "  dunkel " + zeit(ZeitOder(ende, kMitternacht)) + "–" +
                         zeit(ZeitOder(beginn, kMitternacht));
  }
  // The object's rise (A), transit (M) and set (U) under its name; the Moon's table has no
  // transit, and its illuminated part follows in either case. Over the overview, each planet
  // whose drawn line passes within kMarkenAbstand of the pointer, with that line's time.
  if (!lage.Kurven.empty()) a.Werte += Planetenlinien(tag, x, y, lage, zeit);
  const auto& planet = lage.Tabellen.Planet;
  if (!lage.Merkmale.Mondwerte && lage.Kurven.empty()) {
    if (const Nachbarn k = NachtZeilen(planet, tag); k.k1 != 0) {
      const PlanetTag& p = planet[k.k1];
      a.Werte += std::string("  ") + lage.Name +
                 " A " + zeit(p.Zeichenzeit(PlanetTag::Aufgang)) +
                 " M " + zeit(p.Zeichenzeit(PlanetTag::Meridian)) +
                 " U " + zeit(p.Zeichenzeit(PlanetTag::Untergang));
    } else {
      // Before its first row or after its last the chart shows nothing of it, and says why here.
      a.Werte += std::string("  ") + lage.Name + ": " + kKeineDaten;
    }
  }
  const auto& mond = lage.Tabellen.Mond;
  if (const Nachbarn k = NachtZeilen(mond, tag); k.k1 != 0) {
    const MondTag& m = mond[k.k1];
    a.Werte += "  Mond ";
    if (lage.Merkmale.Mondwerte)
      a.Werte += "A " + zeit(m.Zeichenzeit(MondTag::Aufgang)) + " U " +
                 zeit(m.Zeichenzeit(MondTag::Untergang)) + " ";
    a.Werte += ZahlText(m.Beleuchtet * 100, 0) + " %";
  }
  return a;
}

// What chart `diagramm` shows, as its read-out names it: "Helligkeit".
const char* Groesse(Diagramm diagramm) {
  switch (diagramm) {
    case Diagramm::Leuchtkraft: return "Helligkeit";
    case Diagramm::Durchmesser: return "Durchmesser";
    case Diagramm::Elongation: return "Elongation";
    case Diagramm::Beleuchtet: return "Beleuchtet";
    default: return "Entfernung";
  }
}

// A value of chart `diagramm` with its unit: "−2,41 m"; the Moon's distance in km.
std::string Zahl(Diagramm diagramm, double v, bool mond) {
  switch (diagramm) {
    case Diagramm::Leuchtkraft: return ZahlText(v, 2) + " m";
    case Diagramm::Durchmesser: return ZahlText(v, 1) + "\"";
    case Diagramm::Elongation: return ZahlText(v, 1) + "°";
    case Diagramm::Beleuchtet: return ZahlText(v * 100, 1) + " %";
    default: return mond ? ZahlText(v, 0) + " km" : ZahlText(v, 4) + " AU";
  }
}

// Over the overview's value chart: "Helligkeit: Venus −3,91 m  Jupiter −2,41 m …", every planet
// the chart draws with its value at `datum`, the one whose curve passes nearest to row y first
// and the others by their curves' distance from it, so that the curve under the pointer is named
// first and the status field, if too narrow, cuts off the farthest.
std::string Planetenwerte(Diagramm diagramm, double datum, int y, const Lage& lage) {
  const werte::Wertdiagramm& d = werte::WertdiagrammVon(diagramm);
  const werte::Wertskala& skala = werte::SkalaFuer(d, lage);
  struct Wert {
    int Abstand;  // rows between the curve and the pointer
    std::string Text;
  };
  std::vector<Wert> werte;
  for (const Kurve& kurve : lage.Kurven) {
    if (!werte::HatKurve(d, kurve)) continue;
    if (const auto v = werte::KurvenwertAm(*kurve.Tabelle, d, datum))
      werte.push_back({std::abs(ZeileVonHoehe(skala.Hoehe(*v)) - y), kurve.Name + (" " + Zahl(diagramm, *v, false))});
  }
  if (werte.empty()) return {};
  std::stable_sort(werte.begin(), werte.end(), [](const Wert& a, const Wert& b) { return a.Abstand < b.Abstand; });
  std::string text = std::string(Groesse(diagramm)) + ":";
  for (const Wert& w : werte) text += (&w == &werte.front() ? " " : "  ") + w.Text;
  return text;
}

// "Beobachtbar 7,5 h, ohne Mond 3,2 h" for the night of `datum`; over the overview each planet's
// hours.
std::string Nachtstunden(double datum, const Lage& lage) {
  const auto stunden = [](double h) { return ZahlText(h, 1) + " h"; };
  if (lage.Kurven.empty()) {
    const auto n = werte::NachtstundenAm(lage, 0, datum);
    return n ? "Beobachtbar " + stunden(n->Stunden) + ", ohne Mond " + stunden(n->Mondfrei) : std::string();
  }
  std::string text;
  for (std::size_t k = 0; k < lage.Kurven.size(); ++k)
    if (const auto n = werte::NachtstundenAm(lage, k, datum))
      text += (text.empty() ? "Beobachtbar: " : "  ") + std::string(lage.Kurven[k].Name) + " " + stunden(n->Stunden);
  return text;
}

Ablesung Wert(Diagramm diagramm, double datum, int y, const Lage& lage) {
  if (diagramm == Diagramm::Beobachtungszeit) return {Tag(std::floor(datum)), Nachtstunden(std::floor(datum), lage)};
  if (!lage.Kurven.empty()) return {Tag(datum), Planetenwerte(diagramm, datum, y, lage)};
  const werte::Wertdiagramm& d = werte::WertdiagrammVon(diagramm);
  const bool mond = lage.Merkmale.Mondwerte && d.MondSpalte;
  Ablesung a{Tag(datum), {}};
  if (const auto v = werte::KurvenwertAm(lage, d, datum))
    a.Werte = std::string(Groesse(diagramm)) + " " + Zahl(diagramm, *v, mond);
  else if (const char* hinweis = werte::OhneWerte(d, lage.Merkmale))
    a.Werte = hinweis;
  else
    a.Werte = std::string(Groesse(diagramm)) + ": " + kKeineDaten;
  return a;
}

// The date a pointer's column reads on chart `diagramm` and whether it is a whole night (the
// month view's line, the year view's day); nullopt outside the plot or its year.
struct Spaltendatum {
  double Datum;
  bool Nacht;
};
std::optional<Spaltendatum> DatumAm(Diagramm diagramm, int x, int y, const Lage& lage) {
  const int j = x - RandLinks;
  if (j < 0 || j > PlotBreite || y < RandOben || y > RandOben + PlotHoehe) return std::nullopt;
  const bool sicht = diagramm == Diagramm::Sichtbarkeit;
  const Ansicht a = sicht ? SichtbarAnsicht(lage.Zeitraum) : JahresAnsicht(lage.Zeitraum);
  // One line per night in the month view, its marks beside it: the pointer reads the night of
  // the nearest line, and right of the last line still the last night.
  if (a.Monatsansicht) return Spaltendatum{std::min(a.Anfang + std::round(j / a.ProTag), a.Ende), true};
  // The year view shows whole days two pixels wide.
  const double datum = a.Anfang + j / PixelProTag;
  if (datum > a.Ende) return std::nullopt;
  return sicht ? Spaltendatum{std::floor(datum), true} : Spaltendatum{datum, false};
}

}  // namespace

std::optional<Ablesung> Ablesen(Diagramm diagramm, int x, int y, const Lage& lage,
                                const std::optional<GrsAngabe>& grs) {
  const auto d = DatumAm(diagramm, x, y, lage);
  if (!d) return std::nullopt;
  return d->Nacht ? Sichtbarkeit(d->Datum, x, y, lage, grs) : Wert(diagramm, d->Datum, y, lage);
}

std::optional<double> AugenblickAm(int x, int y, const Lage& lage) {
  const auto d = DatumAm(Diagramm::Sichtbarkeit, x, y, lage);
  if (!d) return std::nullopt;
  // As Sichtbarkeit reads the clock time: hours from midnight on the chart's scale.
  const double uhr = (YVonUnten(y) - RandUnten - PlotHoehe * 0.5) / ZeitSkala;
  const double mez = uhr - Zeitkorrektur(false, d->Datum, lage.Zeitskala, lage.Zeitraum).Stunden(uhr);
  return ephem::MezTagesbeginn(JdnVon(d->Datum)) + 1 + mez / 24;
}

}  // namespace velmora
