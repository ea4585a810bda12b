// The year's events: detection on small made-up tables, and a real year against the dates the
// almanacs publish.
#include "app/ereignisse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/objekte/auswahl.h"
#include "app/objekte/uebersicht.h"
#include "app/planetenmodell.h"
#include "import/leser.h"
#include "sky/tagesnummer.h"
#include "sky/textformen.h"
#include "tests/support/test_schrift.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

constexpr double kTag0 = 109514;  // 1 January 2000

// A planet table of one row a day at 0:00 MEZ from a function of the day index 0, 1, 2 …
template <class F>
std::unique_ptr<Jahrestabellen> Planet(int tage, F zeile) {
  auto t = std::make_unique<Jahrestabellen>();
  for (int i = 0; i < tage; ++i) {
    PlanetTag p;
    p.Datum = kTag0 + i;
    zeile(i, p);
    t->Planet.Anhaengen(p);
  }
  return t;
}

// The events and event lines of an entry of the list, as its kind finds them.
std::vector<Ereignis> Ereignisse(const Jahrestabellen& t, Objekt objekt,
                                 std::optional<Diagramm> diagramm = std::nullopt) {
  return AuswahlVon(objekt)->Ereignisse(t, diagramm);
}
std::string EreignisZeile(const Ereignis& e, Objekt objekt, Zeitskala skala = Zeitskala::Mez) {
  return AuswahlVon(objekt)->EreignisZeile(e, skala);
}
// The object's rows of the year file `datei` of 2026, as its kind reads them.
void ObjektLesen(const std::filesystem::path& datei, Objekt objekt, Jahrestabellen& t, Fehlerliste& f) {
  const Zeitraum z = ZeitraumSetzen(0, 2026);
  AuswahlVon(objekt)->ZeilenLesen({Jahresdatei(datei), z}, t, f);
}

std::vector<std::pair<Ereignisart, double>> Arten(const std::vector<Ereignis>& e) {
  std::vector<std::pair<Ereignisart, double>> aus;
  for (const Ereignis& x : e) aus.push_back({x.Art, x.Datum - kTag0});
  return aus;
}

TEST(Ereignisse, ElongationDurchNullUndDurch180) {
  // An outer planet moving 2° a day from the west (−) through 180° at day 10.5 (rows −179°
  // and +179°: the short way round) and on the east side down through 0° at day 100.5.
  const auto aussen = Planet(110, [](int i, PlanetTag& p) {
    p.ElongGrad = std::remainder(-159.0 - 2 * i, 360.0);
    p.Abstand = 5;
  });
  const auto e = Ereignisse(*aussen, Objekt::Jupiter);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Art, Ereignisart::Opposition);
  EXPECT_NEAR(e[0].Datum - kTag0, 10.5, 1e-9);
  EXPECT_EQ(e[1].Art, Ereignisart::Konjunktion);
  EXPECT_NEAR(e[1].Datum - kTag0, 100.5, 1e-9);

  // Venus: east to west is the inferior conjunction, west to east the superior one.
  const auto innen = Planet(40, [](int i, PlanetTag& p) {
    p.ElongGrad = i < 20 ? 5.0 - i * 0.5 : -5.0 + (i - 20) * 0.5;  // +→− at 10, −→+ at 30
    p.Abstand = 1;
    p.Helligkeit = -4;
  });
  const auto v = Arten(Ereignisse(*innen, Objekt::Venus));
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v[0], (std::pair{Ereignisart::UntereKonjunktion, 10.0}));
  EXPECT_EQ(v.back(), (std::pair{Ereignisart::ObereKonjunktion, 30.0}));
}

TEST(Ereignisse, ExtremaDerElongationDerHelligkeitUndDesAbstands) {
  // Mercury: elongation 20·cos over 60 days (greatest east at day 15 by the parabola, west at
  // 45), brightest at day 20.3, nearest at day 33, a flat top of the magnitude counts once.
  const auto t = Planet(60, [](int i, PlanetTag& p) {
    p.ElongGrad = 20 * std::cos((i - 15) * M_PI / 30);
    p.Helligkeit = 0.01 * (i - 20.3) * (i - 20.3) - 1;
    p.Abstand = 0.6 + 0.001 * (i - 33) * (i - 33);
  });
  std::vector<std::pair<Ereignisart, long>> gefunden;
  for (const auto& [art, tag] : Arten(Ereignisse(*t, Objekt::Merkur)))
    gefunden.push_back({art, std::lround(tag * 10)});
  const std::vector<std::pair<Ereignisart, long>> erwartet = {
      {Ereignisart::GroessteOestlicheElongation, 150},
      {Ereignisart::GroessteHelligkeit, 203},
      {Ereignisart::UntereKonjunktion, 300},
      {Ereignisart::Erdnaehe, 330},
      {Ereignisart::GroessteWestlicheElongation, 450},
  };
  EXPECT_EQ(gefunden, erwartet);
}

// The turn of the year: a planet's nearest distance at day `mitte` (day 0 is 1 January), the
// Moon's new Moon at day 29.5, with and without the neighbouring years' rows. Without them an
// event the year's rows cannot decide is left out; one in the neighbour's rows is not listed.
TEST(Ereignisse, AmRandDesJahres) {
  struct Fall {
    double mitte;
    bool nachbarn;
    std::vector<double> tage;
  };
  const Fall faelle[] = {
      {3, false, {3}},   {1, false, {1}},  {0, false, {}},      {0, true, {0}},
      {-3, true, {}},    {29, false, {}},  {29, true, {29}},    {-0.5, true, {}},
  };
  for (const Fall& f : faelle) {
    auto t = std::make_unique<Jahrestabellen>();
    for (int i = -20; i < 50; ++i) {
      PlanetTag p;
      p.Datum = kTag0 + i;
      p.Abstand = 1 + 0.001 * (i - f.mitte) * (i - f.mitte);
      p.ElongGrad = 100;
      if (i >= 0 && i < 30) t->Planet.Anhaengen(p);
      else if (f.nachbarn) (i < 0 ? t->Vorjahr : t->Folgejahr).Planet.Anhaengen(p);
    }
    std::vector<double> tage;
    for (const auto& [art, tag] : Arten(Ereignisse(*t, Objekt::Saturn))) tage.push_back(tag);
    EXPECT_EQ(tage, f.tage) << f.mitte << " " << f.nachbarn;
  }
  for (const bool nachbarn : {false, true}) {
    auto t = std::make_unique<Jahrestabellen>();
    for (int i = 0; i < 40; ++i) {
      MondTag m;
      m.Datum = kTag0 + i;
      m.ElongGrad = std::remainder(12.0 * i - 354, 360.0);
      m.Abstand = 380000;
      if (i < 30) t->Mond.Anhaengen(m);
      else if (nachbarn) t->Folgejahr.Mond.Anhaengen(m);
    }
    const auto e = Arten(Ereignisse(*t, Objekt::Erdmond, Diagramm::Elongation));
    EXPECT_EQ(std::count(e.begin(), e.end(), std::pair{Ereignisart::Neumond, 29.5}), nachbarn ? 1 : 0);
  }
  // An own object with coordinates or without, and an empty table give none.
  const auto t = Planet(30, [](int, PlanetTag& p) { p.Abstand = 1; });
  EXPECT_TRUE(EigenesObjekt("Wega", Sternort{18.6, 38.8})->Ereignisse(*t).empty());
  EXPECT_TRUE(EigenesObjekt("Wega")->Ereignisse(*t).empty());
  EXPECT_TRUE(Ereignisse(Jahrestabellen{}, Objekt::Erdmond).empty());
}

// Where a body's ecliptic longitude passes the Sun's, its elongation changes sign but not size: a
// comet's conjunction and opposition give the elongation the rows have there, a planet's the
// nominal 0° and ±180°.
TEST(Ereignisse, KonjunktionMitGemessenerElongation) {
  struct Fall {
    double vor, nach;  // the elongation of day 9 and of day 10
    Ereignisart art;
    double nominell, gemessen;  // the value given; measured: the size where the sign turns
  };
  const Fall faelle[] = {{63.0, -62.6, Ereignisart::Konjunktion, 0, 62.8},
                         {-115.0, 115.6, Ereignisart::Opposition, -180, 115.3},
                         {2.0, -1.0, Ereignisart::Konjunktion, 0, 4.0 / 3}};
  for (const Fall& f : faelle) {
    const auto t = Planet(20, [&](int i, PlanetTag& p) {
      p.ElongGrad = i < 10 ? f.vor : f.nach;
      p.Abstand = 3;
    });
    for (const auto wert : {Konjunktionswert::Nominell, Konjunktionswert::Gemessen}) {
      std::vector<Ereignis> e;
      Planetenereignisse({t->Planet, t->Vorjahr.Planet, t->Folgejahr.Planet}, false, wert,
                         Diagramm::Elongation, e);
      ASSERT_EQ(e.size(), 1u) << f.vor;
      EXPECT_EQ(e[0].Art, f.art);
      EXPECT_NEAR(e[0].Wert, wert == Konjunktionswert::Gemessen ? f.gemessen : f.nominell, 0.01) << f.vor;
    }
  }
}

// Greatest brilliancy is the brightness maximum of the crescent (less than half lit); a maximum
// near full phase and a flat stretch are none.
TEST(Ereignisse, GroessteHelligkeitNurAlsSichel) {
  struct Fall {
    double beleuchtet;
    double kruemmung;  // of the magnitude around day 20; 0 is flat
    bool erwartet;
  };
  for (const Fall& f : {Fall{0.3, 0.001, true}, Fall{0.9, 0.001, false}, Fall{0.3, 0, false}}) {
    const auto t = Planet(40, [&](int i, PlanetTag& p) {
      p.Helligkeit = std::round((-3.92 + f.kruemmung * (i - 20) * (i - 20)) * 100) / 100;
      p.Beleuchtet = f.beleuchtet;
      p.ElongGrad = 30;
      p.Abstand = 1;
    });
    const auto e = Arten(Ereignisse(*t, Objekt::Venus, Diagramm::Leuchtkraft));
    EXPECT_EQ(e.size(), f.erwartet ? 1u : 0u) << f.beleuchtet << " " << f.kruemmung;
    if (f.erwartet && !e.empty()) {
      EXPECT_EQ(e[0], (std::pair{Ereignisart::GroessteHelligkeit, 20.0}));
    }
  }
}

TEST(Ereignisse, MondphasenUndAbstand) {
  auto t = std::make_unique<Jahrestabellen>();
  for (int i = 0; i < 30; ++i) {
    MondTag m;
    m.Datum = kTag0 + i;
    m.ElongGrad = std::remainder(12.0 * i - 6, 360.0);  // new Moon at day 0.5, full at 15.5
    m.Abstand = 380000 - 20000 * std::cos((i - 7) * M_PI / 14);  // perigee day 7, apogee 21
    t->Mond.Anhaengen(m);
  }
  const auto e = Arten(Ereignisse(*t, Objekt::Erdmond));
  const std::vector<std::pair<Ereignisart, double>> erwartet = {
      {Ereignisart::Neumond, 0.5},   {Ereignisart::Erdnaehe, 7.0},
      {Ereignisart::ErstesViertel, 8.0}, {Ereignisart::Vollmond, 15.5},
      {Ereignisart::Erdferne, 21.0}, {Ereignisart::LetztesViertel, 23.0}};
  ASSERT_EQ(e.size(), erwartet.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_EQ(e[i].first, erwartet[i].first) << i;
    EXPECT_NEAR(e[i].second, erwartet[i].second, 1e-6) << i;
  }
}

// Date, time and value as the list writes them: on the clock of the time scale, named after the
// time, with a decimal comma and a true minus sign.
TEST(Ereignisse, ZeileUndKalender) {
  const Zeitraum z = ZeitraumSetzen(0, 2026);
  struct Fall {
    Ereignis e;
    Objekt objekt;
    Zeitskala skala;
    const char* zeile;
  };
  const Fall faelle[] = {
      {{kTag0 + 2.75, Ereignisart::Vollmond, 180}, Objekt::Erdmond, Zeitskala::Mez,
       "03.01.2000\tVollmond\t18:00 MEZ\t180,0°"},
      // 23:59:50 rounds to midnight of the next day.
      {{kTag0 + 1 - 10.0 / 86400, Ereignisart::Erdnaehe, 0.2728}, Objekt::Venus, Zeitskala::Mez,
       "02.01.2000\tErdnähe\t00:00 MEZ\t0,2728 AU"},
      {{kTag0 + 1 - 10.0 / 86400, Ereignisart::Erdnaehe, 356789.4}, Objekt::Erdmond, Zeitskala::Mez,
       "02.01.2000\tErdnähe\t00:00 MEZ\t356789 km"},
      // UT is an hour earlier, back across midnight; in winter MEZ/MESZ is MEZ.
      {{kTag0 + 1 + 0.5 / 24, Ereignisart::GroessteWestlicheElongation, -47.04}, Objekt::Venus,
       Zeitskala::Ut, "01.01.2000\tGrößte westliche Elongation\t23:30 UT\t−47,0°"},
      {{kTag0 + 1 + 0.5 / 24, Ereignisart::GroessteHelligkeit, -4.7}, Objekt::Venus,
       Zeitskala::MezMesz, "02.01.2000\tGrößte Helligkeit\t00:30 MEZ\t−4,70 m"},
      // Summer time begins at 2:00 MEZ of the last Sunday in March and ends at 2:00 MEZ (3:00
      // MESZ) of the last Sunday in October.
      {{z.SommerzeitBeginn + 1.99 / 24, Ereignisart::Konjunktion, 0}, Objekt::Mars,
       Zeitskala::MezMesz, "29.03.2026\tKonjunktion\t01:59 MEZ\t0,0°"},
      {{z.SommerzeitBeginn + 2.0 / 24, Ereignisart::Konjunktion, -0.01}, Objekt::Mars,
       Zeitskala::MezMesz, "29.03.2026\tKonjunktion\t03:00 MESZ\t0,0°"},
      {{z.SommerzeitEnde + 1.99 / 24, Ereignisart::Opposition, -180}, Objekt::Mars,
       Zeitskala::MezMesz, "25.10.2026\tOpposition\t02:59 MESZ\t−180,0°"},
      {{z.SommerzeitEnde + 2.0 / 24, Ereignisart::Opposition, 180}, Objekt::Mars,
       Zeitskala::MezMesz, "25.10.2026\tOpposition\t02:00 MEZ\t180,0°"},
      {{z.SommerzeitEnde + 23.5 / 24, Ereignisart::Opposition, 180}, Objekt::Mars, Zeitskala::Mez,
       "25.10.2026\tOpposition\t23:30 MEZ\t180,0°"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(EreignisZeile(f.e, f.objekt, f.skala), f.zeile);
}

// Published dates of 2026 (astronomical almanacs; day in MEZ) against the shipped year file.
TEST(Ereignisse, Jahr2026WieImAlmanach) {
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  struct Termin { Objekt objekt; Ereignisart art; int tag, monat; };
  const Termin termine[] = {
      {Objekt::Erdmond, Ereignisart::Vollmond, 3, 1},        {Objekt::Erdmond, Ereignisart::Neumond, 17, 2},
      {Objekt::Erdmond, Ereignisart::Vollmond, 3, 3},        {Objekt::Erdmond, Ereignisart::Neumond, 12, 8},
      {Objekt::Erdmond, Ereignisart::Vollmond, 28, 8},       {Objekt::Erdmond, Ereignisart::Vollmond, 24, 12},
      {Objekt::Merkur, Ereignisart::GroessteOestlicheElongation, 19, 2},
      {Objekt::Merkur, Ereignisart::GroessteWestlicheElongation, 3, 4},
      {Objekt::Merkur, Ereignisart::GroessteOestlicheElongation, 15, 6},
      {Objekt::Merkur, Ereignisart::UntereKonjunktion, 4, 11},
      {Objekt::Venus, Ereignisart::ObereKonjunktion, 6, 1},
      {Objekt::Venus, Ereignisart::GroessteOestlicheElongation, 15, 8},
      {Objekt::Venus, Ereignisart::UntereKonjunktion, 24, 10},
      {Objekt::Mars, Ereignisart::Konjunktion, 9, 1},
      {Objekt::Jupiter, Ereignisart::Opposition, 10, 1},     {Objekt::Jupiter, Ereignisart::Konjunktion, 29, 7},
      {Objekt::Saturn, Ereignisart::Konjunktion, 25, 3},    {Objekt::Saturn, Ereignisart::Opposition, 4, 10},
      {Objekt::Uranus, Ereignisart::Opposition, 25, 11},    {Objekt::Neptun, Ereignisart::Opposition, 26, 9},
  };
  for (const Termin& t : termine) {
    auto tab = std::make_unique<Jahrestabellen>();
    Fehlerliste f;
    LiesMond(datei, tab->Mond, f);
    ObjektLesen(datei, t.objekt, *tab, f);
    ASSERT_TRUE(f.empty());
    const double soll = TagesNummerVon(t.tag, t.monat, 2026);
    bool da = false;
    for (const Ereignis& e : Ereignisse(*tab, t.objekt))
      da = da || (e.Art == t.art && std::fabs(std::floor(e.Datum) - soll) <= 1);
    EXPECT_TRUE(da) << Name(t.objekt) << " " << EreignisName(t.art) << " " << t.tag << "." << t.monat;
  }
}

// Each value chart asks for its own events only: together they are the whole list, each event
// on the chart EreignisDiagramm names.
TEST(Ereignisse, JeDiagrammDieSeinen) {
  const auto datei = std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt";
  for (int nummer = Nummer(Objekt::Erdmond); nummer <= Nummer(Objekt::Pluto); ++nummer) {
    const Objekt objekt = *ObjektVonNummer(nummer);
    auto tab = std::make_unique<Jahrestabellen>();
    Fehlerliste f;
    LiesMond(datei, tab->Mond, f);
    ObjektLesen(datei, objekt, *tab, f);
    const auto alle = Ereignisse(*tab, objekt);
    std::size_t zusammen = 0;
    for (const Diagramm d : {Diagramm::Leuchtkraft, Diagramm::Elongation, Diagramm::Entfernung}) {
      const auto eigene = Ereignisse(*tab, objekt, d);
      zusammen += eigene.size();
      for (const Ereignis& e : eigene) EXPECT_EQ(EreignisDiagramm(e.Art), d) << Name(objekt);
    }
    EXPECT_EQ(zusammen, alle.size()) << Name(objekt);
  }
}

// A window that shows nothing; a message is a failure of the test.
struct Still : Oberflaeche {
  void Status(std::string_view) override {}
  void Meldung(std::string_view t, bool) override { ADD_FAILURE() << t; }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
};

// The shipped Berlin 2027 through the model, as the window and velmora-render read it (with 2026
// as the year before): the first quarter that lands on the row of 14 April, Venus's greatest
// western elongation on a flat stretch in the first days of January, and no greatest brilliancy
// of Venus, whose crescent is far from 2027.
TEST(Ereignisse, Berlin2027) {
  Still ui;
  const auto ereignisse = [&](Objekt objekt, std::filesystem::path ordner = VELMORA_EXAMPLES) {
    Planetenmodell m(ui, test::TestSchrift(), ordner);
    m.ObjektSetzen(objekt);
    m.Starten(2027);
    return Ereignisse(m.Tabellen(), objekt);
  };
  const auto anzahl = [](const std::vector<Ereignis>& e, Ereignisart art, double von, double bis) {
    return std::count_if(e.begin(), e.end(), [&](const Ereignis& x) {
      return x.Art == art && x.Datum >= von && x.Datum < bis;
    });
  };
  const double april14 = TagesNummerVon(14, 4, 2027), januar3 = TagesNummerVon(3, 1, 2027);
  const auto mond = ereignisse(Objekt::Erdmond);
  EXPECT_EQ(anzahl(mond, Ereignisart::ErstesViertel, april14, april14 + 1), 1);
  EXPECT_EQ(anzahl(mond, Ereignisart::ErstesViertel, april14 - 10, april14 + 10), 1);
  const auto venus = ereignisse(Objekt::Venus);
  EXPECT_EQ(anzahl(venus, Ereignisart::GroessteWestlicheElongation, januar3, januar3 + 2), 1);
  EXPECT_EQ(anzahl(venus, Ereignisart::GroessteHelligkeit, 0, 1e9), 0);

  // A year before made for another site is not taken: the elongation is left undecided.
  test::TempVerzeichnis ordner;
  std::string vorjahr = test::Inhalt(std::filesystem::path(VELMORA_EXAMPLES) / "_2026.txt");
  vorjahr.replace(vorjahr.find("Berlin ("), 6, "Bernau");
  ordner.Schreiben("_2026.txt", vorjahr);
  ordner.Schreiben("_2027.txt", test::Inhalt(std::filesystem::path(VELMORA_EXAMPLES) / "_2027.txt"));
  EXPECT_EQ(anzahl(ereignisse(Objekt::Venus, ordner.Pfad()), Ereignisart::GroessteWestlicheElongation, 0, 1e9),
            0);
}

// The overview's list is the seven planets' lists merged: every event of each planet (with the
// neighbouring year's rows at the year's edge, as for the planet alone), in date order, each
// line naming its planet first. Pluto is not among them.
TEST(Ereignisse, AllePlanetenZusammen) {
  Still ui;
  Planetenmodell m(ui, test::TestSchrift(), std::filesystem::path(VELMORA_EXAMPLES));
  const auto ereignisse = [&](Objekt objekt) {
    m.ObjektWaehlen(objekt);
    return Ereignisse(m.Tabellen(), objekt);
  };
  m.Starten(2027);
  std::vector<std::string> erwartet;
  for (const Objektangabe* p : UebersichtPlaneten())
    for (const Ereignis& e : ereignisse(p->Objekt))
      erwartet.push_back(DatumText(AufMinute(e.Datum)) + '\t' + p->Name + ": " +
                         EreignisZeile(e, p->Objekt).substr(11));
  const auto alle = ereignisse(Objekt::Alle);
  std::vector<std::string> zeilen;
  for (const Ereignis& e : alle) zeilen.push_back(EreignisZeile(e, Objekt::Alle));
  EXPECT_TRUE(std::is_sorted(alle.begin(), alle.end(),
                             [](const Ereignis& a, const Ereignis& b) { return a.Datum < b.Datum; }));
  EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
              return z.find("\tPluto: ") != std::string::npos;
            }), 0);
  EXPECT_GT(zeilen.size(), 30u);
  // Venus's greatest western elongation of 4 January is decided with the rows of 2026.
  EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(), [](const std::string& z) {
              return z.starts_with("04.01.2027\tVenus: Größte westliche Elongation\t");
            }), 1);
  std::sort(erwartet.begin(), erwartet.end());
  std::sort(zeilen.begin(), zeilen.end());
  EXPECT_EQ(zeilen, erwartet);
}

}  // namespace
}  // namespace velmora
