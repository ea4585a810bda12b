/*
 * Turns the year's tables and the nightly observing times into tab-separated text, one record a
 * line. The caller picks a table by name; its rows are walked in order, and a lambda for that
 * table chooses the columns, which a shared line writer joins behind row and day number. The
 * observing times take a path of their own, with a date in place of the two numbers. Nothing is
 * kept between calls; everything goes straight to the stream passed in.
 */
#include "tools/render/ausgabe.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

#include "ephem/zeit.h"
#include "sky/textformen.h"

namespace velmora {

namespace {
std::string Real(double v) {
  // Fixed notation of the largest double needs 309 digits, a point, six decimals and perhaps a
  // sign, 317 characters, so the conversion cannot run out of room and its error code needs no
  // check.
  char puffer[400];
  const auto r = std::to_chars(puffer, puffer + sizeof puffer, v, std::chars_format::fixed, 6);
  return std::string(puffer, r.ptr);
}

// The cast cuts any fraction off towards zero, so a day number prints without decimals.
std::string Ganz(double v) { return std::to_string(static_cast<long long>(v)); }

// One line: row number, day number, then the columns as given.
void Zeile(std::ostream& aus, int k, double datum, std::initializer_list<std::string> spalten) {
  aus << k << '\t' << Ganz(datum);
  for (const auto& s : spalten) aus << '\t' << s;
  aus << '\n';
}

template <class Tab, class Spalten>
void Alle(const Tab& tab, Spalten spalten) {
  // Rows count from 1 up to and including Anzahl(), and k doubles as the printed row number; an
  // empty table prints nothing.
  for (int k = 1; k <= tab.Anzahl(); ++k) spalten(k, tab[k]);
}
}  // namespace

void TabelleAusgeben(std::ostream& aus, const Jahrestabellen& t, std::string_view name) {
  if (name == "sonne") {
    Alle(t.Sonne, [&](int k, const SonnenTag& s) {
      const auto z = [&s](int i) { return Real(s.Zeichenzeit(i)); };
      Zeile(aus, k, s.Datum, {z(1), z(2), z(3), z(4), z(5), z(6), z(7), z(8)});
    });
  } else if (name == "mond") {
    Alle(t.Mond, [&](int k, const MondTag& m) {
      Zeile(aus, k, m.Datum, {Real(m.Zeichenzeit(1)), Real(m.Zeichenzeit(2)), Real(m.Beleuchtet),
                              Real(m.Groesse), Real(m.Helligkeit), Real(m.ElongGrad), Real(m.Abstand)});
    });
  } else if (name == "planet") {
    Alle(t.Planet, [&](int k, const PlanetTag& p) {
      Zeile(aus, k, p.Datum, {Real(p.Zeichenzeit(1)), Real(p.Zeichenzeit(2)), Real(p.Zeichenzeit(3)),
                              Real(p.Helligkeit), Real(p.Groesse), Real(p.ElongGrad),
                              Real(p.Beleuchtet), Real(p.Abstand)});
    });
  } else if (name == "grf") {
    Alle(t.Grf, [&](int k, const GrfEintrag& g) {
      Zeile(aus, k, g.Datum, {std::to_string(g.Anzahl), Real(ZeitOder(g.Durchgang1, kMittag)),
                              g.Anzahl == 2 ? Real(ZeitOder(g.Durchgang2, kMittag)) : std::string("-")});
    });
  } else if (name == "jmonde") {
    Alle(t.JMonde, [&](int k, const JMondEreignis& e) {
      Zeile(aus, k, e.Datum, {Real(ZeitOder(e.Beginn, kMittag)), std::to_string(e.Mond), e.Art,
                              Real(ZeitOder(e.Ende, kMittag))});
    });
  }
}

// `vorsatz` goes directly before the date, so it must bring its own separator.
void BeobachtungAusgeben(std::ostream& aus, const std::vector<Beobachtungsnacht>& naechte,
                         std::string_view vorsatz) {
  for (const Beobachtungsnacht& n : naechte) {
    // The clock of the year file, MEZ, across midnight from 0 again.
    const double tagesbeginn = ephem::MezTagesbeginn(JdnVon(n.Datum));
    // Days since the start of the date become hours: 30.25 hours after it prints as 6.250000, the
    // next morning.
    const auto uhr = [tagesbeginn](double ut) { return Real(std::fmod((ut - tagesbeginn) * 24, 24.0)); };
    aus << vorsatz << DatumText(n.Datum) << '\t';
    // Only the first start and the last end are shown, not gaps between. A night without any
    // interval leaves both columns empty but keeps their tabs.
    if (!n.Beobachtbar.empty()) aus << uhr(n.Beobachtbar.front().VonUt) << '\t' << uhr(n.Beobachtbar.back().BisUt);
    else aus << '\t';
    aus << '\t' << Real(n.Stunden()) << '\t' << Real(n.MondfreiStunden()) << '\n';
  }
}

}  // namespace velmora
