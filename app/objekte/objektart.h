// Objektart: one kind of object the program charts (the Moon, a planet, the overview of all
// planets, an own object with fixed coordinates, a comet or minor planet, the empty own object).
// The model, the drawing steps, the events and the read-out ask the selected kind; none of them
// asks which object it is. A kind is immutable and carries its own data, so a selection is a value
// (Auswahl) that can be kept, copied and compared.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ereignisse.h"
#include "app/zeichenschritte.h"
#include "charts/lage.h"
#include "ephem/himmel.h"
#include "ephem/koerper.h"
#include "ephem/vektor.h"
#include "import/jahresdatei.h"
#include "platform/fehler.h"
#include "sky/standort.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"
#include "sky/zeitraum.h"

namespace velmora {

// What a kind reads or computes its rows from: the selected year's file (valid or not; its site
// in its header lines) and the year's range.
struct Jahresgrundlage {
  const Jahresdatei& Datei;
  const velmora::Zeitraum& Zeitraum;
};

// The apparent place of an object at one moment, seen from the site: right ascension and
// declination on the true equator and equinox of date, and the distance.
struct Himmelsort {
  double Rektaszension = 0;  // hours, 0..24
  double Deklination = 0;    // degrees, −90..90
  double Abstand = 0;        // AU; 0 for an object without one (a star or galaxy)
};

// Apparent geocentric places (true equator and equinox of date, AU) at UT moments of a span:
// OrtAm's places before the site's parallax, for thousands of moments at the cost of one.
using Ortsverlauf = std::function<ephem::Vektor(double jdUt)>;

class Objektart {
 public:
  virtual ~Objektart() = default;

  // Its row of the object table (list number, traits, section).
  virtual const Objektangabe& Angabe() const = 0;
  // Its name as the object list, the page titles and the events dialog show it.
  virtual std::string Name() const { return Angabe().Name; }
  // What the layers go by: its row's traits, to which a kind may add its own.
  virtual velmora::Merkmale Merkmale() const { return Angabe().Merkmale; }
  // Its curves when it has several (the overview's planets), pointing into `t`; none otherwise.
  virtual std::vector<Kurve> Kurven(const Jahrestabellen& t) const;

  // Its rows of the year into the object tables of `t` (Planet, Grf, JMonde, Planeten), every one
  // of which it leaves as it should be seen; faults for the user go to `fehler`. The status line
  // shows Lesestatus() meanwhile.
  virtual const char* Lesestatus() const { return "Planetenparameter werden aus Datenfile gelesen."; }
  virtual void ZeilenLesen(const Jahresgrundlage& jahr, Jahrestabellen& t, Fehlerliste& fehler) const = 0;
  // Whether a neighbouring year's file has rows for its events at the turn of the year, and
  // those rows (the first or last kRandTage) from `nachbar`, a valid file of the same site.
  virtual bool MitNachbarjahren() const { return true; }
  virtual void RandzeilenLesen(const Jahresdatei& nachbar, bool vorjahr, Randzeilen& aus,
                               Fehlerliste& fehler) const;

  // Whether it has events at all (an own object with fixed coordinates has none), and its events
  // of the year in date order; with `diagramm` only those marked on that chart.
  virtual bool MitEreignissen() const { return true; }
  virtual std::vector<Ereignis> Ereignisse(const Jahrestabellen& t,
                                           std::optional<Diagramm> diagramm = std::nullopt) const;
  // The bodies whose events the list and the dialog take from the ephemeris at their true
  // moments (app/ereignisliste.h), in the order of its curves; none: they come from its rows.
  virtual std::vector<ephem::Koerper> Ephemeridenkoerper() const { return {}; }
  // One line of the event list in the time scale `skala` (ereignisse.h: EreignisZeile).
  virtual std::string EreignisZeile(const Ereignis& e, Zeitskala skala) const;

  // The drawing steps of the visibility chart and of the value charts (app/zeichenschritte.h),
  // these marking the events from `marken` (app/ereignisliste.h: MarkenVon).
  virtual std::vector<Zeichenschritt> SichtbarSchritte(const Lage& lage) const;
  virtual std::vector<Zeichenschritt> WertSchritte(Markenquelle marken) const;

  // Its apparent place at the UT moment `jdUt` (Julian Date) seen from `ort`; nullopt where it
  // has none (the overview, the empty own object).
  virtual std::optional<Himmelsort> OrtAm(double jdUt, const Standort& ort) const = 0;
  // Its places over [vonUt, bisUt], within the span of `himmel` (the node tables of the Sun,
  // the Moon and the planets): one for each of its curves (the overview's planets), else one;
  // none where it has no place.
  virtual std::vector<Ortsverlauf> OrteIm(const ephem::Himmel& himmel, double vonUt, double bisUt) const;
};

// Right ascension, declination and length of `ort` (true equator and equinox of date, AU).
Himmelsort HimmelsortVon(const ephem::Vektor& ort);
// The apparent geocentric place `geozentrisch` at the UT moment `jdUt` as seen from `standort`.
Himmelsort HimmelsortVon(const ephem::Vektor& geozentrisch, double jdUt, const Standort& standort);
// The same for a body of the ephemeris (the Moon, a planet), from its apparent place.
Himmelsort HimmelsortVon(ephem::Koerper koerper, double jdUt, const Standort& standort);

// A body's places from the node tables of `himmel`.
Ortsverlauf OrteVon(const ephem::Himmel& himmel, ephem::Koerper koerper);

// What the layers draw from for the kind `art`: the tables, the range, the time scale and the year
// with the kind's traits, curves and name.
Lage LageVon(const Objektart& art, const Jahrestabellen& t, const Zeitraum& zeitraum,
             Zeitskala zeitskala, int jahr);

// The selection: the kind with its data, shared so that it is copied as a value.
using Auswahl = std::shared_ptr<const Objektart>;

// Empties the object tables of `t` and leaves `kurven` empty tables in t.Planeten (their memory
// kept from year to year).
void ObjekttabellenLeeren(Jahrestabellen& t, std::size_t kurven = 0);

}  // namespace velmora
