// The five year tables of the selected year and their row types. Clock times are decimal hours
// of MEZ (21:30 is 21.5); dates are day numbers (sky/tagesnummer.h).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "sky/objekte.h"
#include "sky/tabelle.h"

namespace velmora {

// "No time": a time the year file does not give ("-" or "None"). It is no clock time at all, so
// no real time can be taken for it; IstZeit tells the two apart.
inline constexpr double kKeineZeit = std::numeric_limits<double>::quiet_NaN();
inline bool IstZeit(double zeit) { return !std::isnan(zeit); }

// Where the charts, the read-out and the dumps put a missing time: noon in the rows of an object,
// the Moon, the Red Spot and the moon events (a rise or set there lies above the visibility
// chart and draws nothing), midnight in the sun's rows (the night's windows close there).
inline constexpr double kMittag = 12.0;
inline constexpr double kMitternacht = 0.0;
inline double ZeitOder(double zeit, double ersatz) { return IstZeit(zeit) ? zeit : ersatz; }

// Sun and twilight of one day. Zeit(i) addresses the eight times 1..8; odd i are morning events,
// even i evening events. A missing time is kKeineZeit; Zeichenzeit(i) puts it at midnight.
struct SonnenTag {
  enum : int {
    Aufgang = 1, Untergang, BuergerlichBeginn, BuergerlichEnde,
    NautischBeginn, NautischEnde, AstronomischBeginn, AstronomischEnde
  };
  double Datum = 0;
  std::array<double, 8> Zeiten{};
  double& Zeit(int i) { return Zeiten.at(static_cast<std::size_t>(i - 1)); }
  double Zeit(int i) const { return Zeiten.at(static_cast<std::size_t>(i - 1)); }
  double Zeichenzeit(int i) const { return ZeitOder(Zeit(i), kMitternacht); }
};

// The selected object on one day. Zeit(1..3): rise, transit, set; a missing time is kKeineZeit,
// which Zeichenzeit(i) puts at noon.
struct PlanetTag {
  enum : int { Aufgang = 1, Meridian, Untergang };
  double Datum = 0;
  std::array<double, 3> Zeiten{};
  double Helligkeit = 0;  // magnitude
  double Groesse = 0;     // apparent diameter, arcseconds
  double ElongGrad = 0;   // elongation from the Sun, degrees, + east, −180..180
  double Beleuchtet = 0;  // illuminated fraction 0..1
  double Abstand = 0;     // distance, astronomical units
  double& Zeit(int i) { return Zeiten.at(static_cast<std::size_t>(i - 1)); }
  double Zeit(int i) const { return Zeiten.at(static_cast<std::size_t>(i - 1)); }
  double Zeichenzeit(int i) const { return ZeitOder(Zeit(i), kMittag); }
};

// The Moon in the night that begins on the evening of Datum. Zeit(1..2): rise, set; kKeineZeit
// where the night has none (Zeichenzeit(i): noon). Of the values only Beleuchtet and Helligkeit are drawn.
struct MondTag {
  enum : int { Aufgang = 1, Untergang };
  double Datum = 0;
  std::array<double, 2> Zeiten{};
  double Beleuchtet = 0;  // illuminated fraction 0..1
  double Groesse = 0;     // apparent diameter, arcseconds
  double Helligkeit = 0;  // magnitude
  double ElongGrad = 0;   // elongation from the Sun, degrees, + east, −180..180
  double Abstand = 0;     // distance from the Earth's centre, kilometres
  double& Zeit(int i) { return Zeiten.at(static_cast<std::size_t>(i - 1)); }
  double Zeit(int i) const { return Zeiten.at(static_cast<std::size_t>(i - 1)); }
  double Zeichenzeit(int i) const { return ZeitOder(Zeit(i), kMittag); }
};

// Central transits of Jupiter's Great Red Spot on one date; Durchgang2 counts only when Anzahl = 2.
// A missing time is kKeineZeit, here and in JMondEreignis; they are drawn at kMittag.
struct GrfEintrag {
  double Datum = 0;
  std::uint8_t Anzahl = 0;
  double Durchgang1 = 0;
  double Durchgang2 = 0;
};

// One event of a Galilean moon: Art is "D", "S", "B", "V", "BV" or "VB" (at most two characters).
struct JMondEreignis {
  double Datum = 0;  // date on which the event begins
  double Beginn = 0;
  std::uint8_t Mond = 0;
  std::string Art;
  double Ende = 0;
};

using SonnenTabelle = Tabelle<SonnenTag, 368>;
using PlanetTabelle = Tabelle<PlanetTag, 368>;
using MondTabelle = Tabelle<MondTag, 368>;
using GrfTabelle = Tabelle<GrfEintrag, 368>;
using JMondTabelle = Tabelle<JMondEreignis, 400>;

// Rows of a neighbouring year's file next to the selected year: the last ones of the year
// before or the first ones of the year after, of the Moon and of the selected object (of each of
// its tables when it has several). The events at the year's edges are decided with them; they are
// empty when that file is not there.
inline constexpr int kRandTage = 62;
using Randtabelle = Tabelle<PlanetTag, kRandTage>;
struct Randzeilen {
  Tabelle<MondTag, kRandTage> Mond;
  Randtabelle Planet;
  std::vector<Randtabelle> Planeten;
};

// All tables of the selected year together.
struct Jahrestabellen {
  SonnenTabelle Sonne;
  PlanetTabelle Planet;
  MondTabelle Mond;
  GrfTabelle Grf;
  JMondTabelle JMonde;
  // The tables of an object with several (the overview's planets, in its order), while Planet
  // stays empty; none otherwise.
  std::vector<PlanetTabelle> Planeten;
  Randzeilen Vorjahr, Folgejahr;
};

}  // namespace velmora
