// The kinds of object: the list numbers of the object table, and each kind's apparent place seen
// from the site against python3-ephem (referenz_himmelsort.h, made by make_himmelsort_reference.py).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "app/objekte/auswahl.h"
#include "ephem/vektor.h"
#include "import/bahnelemente_leser.h"
#include "sky/objekte.h"
#include "tests/app/objekte/referenz_himmelsort.h"

namespace velmora {
namespace {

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

// The kind of each reference row: an entry of the list by its name, a star by its J2000 place,
// a comet or minor planet by its elements in the shipped file.
Auswahl ArtVon(const std::string& name) {
  if (name == "Wega") return EigenesObjekt(name, Sternort{18 + 36 / 60.0 + 56.3 / 3600, 38 + 47 / 60.0 + 1 / 3600.0});
  if (name == "Sirius") return EigenesObjekt(name, Sternort{6 + 45 / 60.0 + 8.9 / 3600, -(16 + 42 / 60.0 + 58 / 3600.0)});
  for (const Objektangabe& a : kObjekte)
    if (name == a.Name) return AuswahlVon(a.Objekt);
  const auto liste = BahnelementeLesen(std::filesystem::path(VELMORA_EXAMPLES) / "BAHNELEMENTE.TXT");
  if (!liste) return nullptr;
  const Bahnelemente* b = KoerperSuchen(liste->Koerper, name);
  return b ? KleinkoerperObjekt(*b) : nullptr;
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

}  // namespace
}  // namespace velmora
