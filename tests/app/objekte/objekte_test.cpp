// The kinds of object: the list numbers of the object table, and each kind's apparent place seen
// from the site against python3-ephem (referenz_himmelsort.h, made by make_himmelsort_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "app/objekte/auswahl.h"
#include "app/objekte/uebersicht.h"
#include "ephem/vektor.h"
#include "sky/objekte.h"
#include "tests/app/objekte/arten.h"
#include "tests/app/objekte/referenz_himmelsort.h"

namespace velmora {
namespace {

using test::ArtVon;

// Every row has its own number, the list counts them without gaps, and a number leads back to
// its row; the fixed entries have a kind of their own, the own object (the last) and a number
// the list lacks have none.
TEST(Objekttabelle, ListennummernHinUndZurueck) {
  std::set<int> nummern;
  for (const Objektangabe& a : kObjekte) {
    nummern.insert(a.Nummer);
    EXPECT_EQ(ObjektVonNummer(a.Nummer), a.Objekt) << a.Name;
    EXPECT_EQ(&AngabeVon(a.Objekt), &a) << a.Name;
  }
  EXPECT_EQ(nummern.size(), kObjekte.size());
  EXPECT_EQ(*nummern.begin(), kErsteNummer);
  EXPECT_EQ(*nummern.rbegin(), kLetzteNummer);
  EXPECT_EQ(kLetzteNummer - kErsteNummer + 1, static_cast<int>(kObjekte.size()));
  for (int n = kErsteNummer; n <= kLetzteFesteNummer; ++n) {
    const Auswahl a = AuswahlVonNummer(n);
    ASSERT_TRUE(a) << n;
    EXPECT_EQ(a->Angabe().Nummer, n);
  }
  EXPECT_FALSE(AuswahlVonNummer(kLetzteNummer));
  EXPECT_FALSE(AuswahlVonNummer(kLetzteNummer + 1));
  EXPECT_FALSE(ObjektVonNummer(-1));
}

// The Moon's parallax moves it by up to a degree between the Earth's centre and Berlin, so the
// places are the site's (to 30"); its distance is the site's too, within an Earth radius of the
// centre's.
// A star's place is carried from J2000 to the date (aberration, 20", left out).
TEST(Objektarten, OrtAmStandortWiePyEphem) {
  const Standort berlin{referenz::kBerlin[0], referenz::kBerlin[1], referenz::kBerlin[2], "Berlin"};
  for (const referenz::Himmelsortzeile& r : referenz::kHimmelsorte) {
    SCOPED_TRACE(r.Objekt);
    const Auswahl art = ArtVon(r.Objekt);
    ASSERT_TRUE(art);
    const auto ort = art->OrtAm(r.JdUt, berlin);
    ASSERT_TRUE(ort);
    const double dRa = std::remainder(ort->Rektaszension - r.Rektaszension, 24.0) * 15;
    const double grad = 30.0 / 3600;
    EXPECT_NEAR(dRa * std::cos(r.Deklination * ephem::kGrad), 0, grad);
    EXPECT_NEAR(ort->Deklination, r.Deklination, grad);
    // As in the ephemeris' own tests: the two computations' distances agree to 0.1 %.
    EXPECT_NEAR(ort->Abstand, r.Abstand, std::max(1e-3 * r.Abstand, 5e-5));
  }
  // The overview and the own object without coordinates stand nowhere.
  EXPECT_FALSE(ArtVon("Alle Planeten")->OrtAm(referenz::kHimmelsorte[0].JdUt, berlin));
  EXPECT_FALSE(EigenesObjekt("Wega")->OrtAm(referenz::kHimmelsorte[0].JdUt, berlin));
}

// The places for many moments are the single places, to the interpolation of the node tables
// (the Moon's, on a daily grid, within a second of arc).
TEST(Objektarten, OrteImWieOrtAm) {
  const Standort berlin{referenz::kBerlin[0], referenz::kBerlin[1], referenz::kBerlin[2], "Berlin"};
  for (const referenz::Himmelsortzeile& r : referenz::kHimmelsorte) {
    SCOPED_TRACE(r.Objekt);
    const Auswahl art = ArtVon(r.Objekt);
    ephem::Arbeitsteilung teilung(1);
    const ephem::Himmel himmel(r.JdUt - 3, r.JdUt + 3, teilung);
    const std::vector<Ortsverlauf> orte = art->OrteIm(himmel, r.JdUt - 3, r.JdUt + 3);
    ASSERT_EQ(orte.size(), 1u);
    for (const double t : {r.JdUt, r.JdUt + 0.37}) {
      const Himmelsort einzeln = *art->OrtAm(t, berlin);
      const Himmelsort verlauf = HimmelsortVon(orte[0](t), t, berlin);
      const double dRa = std::remainder(verlauf.Rektaszension - einzeln.Rektaszension, 24.0) * 15;
      EXPECT_NEAR(dRa * std::cos(einzeln.Deklination * ephem::kGrad) * 3600, 0, 1);
      EXPECT_NEAR((verlauf.Deklination - einzeln.Deklination) * 3600, 0, 1);
    }
  }
  // The overview has one for each of its planets, the own object without coordinates none.
  ephem::Arbeitsteilung teilung(1);
  const double t = referenz::kHimmelsorte[0].JdUt;
  const ephem::Himmel himmel(t - 1, t + 1, teilung);
  EXPECT_EQ(ArtVon("Alle Planeten")->OrteIm(himmel, t - 1, t + 1).size(), UebersichtPlaneten().size());
  EXPECT_TRUE(EigenesObjekt("Wega")->OrteIm(himmel, t - 1, t + 1).empty());
}

}  // namespace
}  // namespace velmora
