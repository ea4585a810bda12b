// Eclipses and lunar occultations of two years at Berlin, at a site in the path of each total
// eclipse and at one in the annular eclipse's path, against Astronomy Engine
// (referenz_finsternisse.h): every contact, maximum and covered share within its tolerance,
// none missing and none without its partner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ephem/bedeckungen.h"
#include "ephem/mondfinsternis.h"
#include "ephem/sonnenfinsternis.h"
#include "ephem/zeit.h"
#include "referenz_finsternisse.h"

namespace velmora::ephem {
namespace {

constexpr double kMinute = 1.0 / 1440;
constexpr int kJahre[] = {2026, 2027};

// The MEZ year: 1 January 0:00 MEZ to the next.
struct Jahr {
  double Von, Bis;
};
Jahr JahrVon(int jahr) {
  const auto beginn = [](int j) { return MezTagesbeginn(JdnVon(Kalendertag{1, 1, j})); };
  return {beginn(jahr), beginn(jahr + 1)};
}

// The reference's kinds, by its numbers.
constexpr Finsternisart kSonnenArt[] = {Finsternisart::Partiell, Finsternisart::Ringfoermig,
                                        Finsternisart::Total};
constexpr Finsternisart kMondArt[] = {Finsternisart::Halbschatten, Finsternisart::Partiell,
                                      Finsternisart::Total};

Beobachter BeobachterVon(const FinsternisOrt& o) { return Beobachter({o.Breite, o.Laenge, o.Hoehe, o.Name}); }

void InnerhalbMinute(double wir, double referenz, const std::string& was) {
  EXPECT_LE(std::fabs(wir - referenz), kMinute) << was << ": " << (wir - referenz) * 1440 << " min";
}

class Finsternisse : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (int jahr : kJahre) {
      Arbeitsteilung teilung(1);
      const Jahr j = JahrVon(jahr);
      himmel_.emplace_back(j.Von - 1, j.Bis + 1, teilung);
    }
  }
  static void TearDownTestSuite() { himmel_.clear(); }
  static const Himmel& HimmelVon(int jahr) { return himmel_.at(static_cast<std::size_t>(jahr - kJahre[0])); }

  static std::vector<Himmel> himmel_;
};
std::vector<Himmel> Finsternisse::himmel_;

TEST_F(Finsternisse, SonnenfinsternisseGlobalUndAmOrt) {
  for (int o = 0; o < static_cast<int>(std::size(kFinsternisOrte)); ++o)
    for (int jahr : kJahre) {
      const std::string wo = std::string(kFinsternisOrte[o].Name) + " " + std::to_string(jahr);
      const Beobachter b = BeobachterVon(kFinsternisOrte[o]);
      const Jahr j = JahrVon(jahr);
      const auto wir = SucheSonnenfinsternisse(HimmelVon(jahr), j.Von, j.Bis, &b);
      std::vector<const RefSonnenfinsternis*> ref;
      for (const RefSonnenfinsternis& r : kRefSonnenfinsternisse)
        if (r.Ort == o && r.Jahr == jahr) ref.push_back(&r);
      ASSERT_EQ(wir.size(), ref.size()) << wo;
      for (std::size_t i = 0; i < wir.size(); ++i) {
        const Sonnenfinsternis& f = wir[i];
        const RefSonnenfinsternis& r = *ref[i];
        const std::string was = wo + " " + std::to_string(r.Groesste);
        EXPECT_EQ(f.Art, kSonnenArt[r.Art]) << was;
        InnerhalbMinute(f.GroessteUt, r.Groesste, was + " greatest eclipse");
        // Astronomy Engine gives the site's circumstances when the Sun's centre is up at the
        // first or the last contact; we call the eclipse seen when the upper limb is up at any
        // moment between them, which includes those.
        if (!r.Oertlich) {
          EXPECT_FALSE(f.Ort && f.Ort->Sichtbar) << was << ": seen, but not in the reference";
          continue;
        }
        ASSERT_TRUE(f.Ort && f.Ort->Sichtbar) << was << ": not seen";
        const OertlicheSonnenfinsternis& l = *f.Ort;
        EXPECT_EQ(l.Art, kSonnenArt[r.OrtArt]) << was;
        InnerhalbMinute(l.BeginnUt, r.Beginn, was + " begin");
        InnerhalbMinute(l.MaximumUt, r.Maximum, was + " maximum");
        InnerhalbMinute(l.EndeUt, r.Ende, was + " end");
        EXPECT_EQ(l.ZentralBeginnUt.has_value(), r.C2 != 0) << was;
        if (l.ZentralBeginnUt && l.ZentralEndeUt) {
          InnerhalbMinute(*l.ZentralBeginnUt, r.C2, was + " second contact");
          InnerhalbMinute(*l.ZentralEndeUt, r.C3, was + " third contact");
        }
        EXPECT_NEAR(l.Bedeckung, r.Bedeckung, 0.02) << was;
        // Below the horizon the reference keeps the refraction of −1° (0.65°); we give none.
        if (r.Hoehe > 0) {
          EXPECT_NEAR(l.Hoehe / kGrad, r.Hoehe, 0.1) << was;
        }
      }
    }
}

TEST_F(Finsternisse, MondfinsternisseMitIhrenKontakten) {
  for (int jahr : kJahre) {
    const Jahr j = JahrVon(jahr);
    const auto wir = SucheMondfinsternisse(HimmelVon(jahr), j.Von, j.Bis);
    std::vector<const RefMondfinsternis*> ref;
    for (const RefMondfinsternis& r : kRefMondfinsternisse)
      if (r.Jahr == jahr) ref.push_back(&r);
    ASSERT_EQ(wir.size(), ref.size()) << jahr;
    for (std::size_t i = 0; i < wir.size(); ++i) {
      const Mondfinsternis& f = wir[i];
      const RefMondfinsternis& r = *ref[i];
      const std::string was = std::to_string(r.Maximum);
      EXPECT_EQ(f.Art, kMondArt[r.Art]) << was;
      InnerhalbMinute(f.MaximumUt, r.Maximum, was + " maximum");
      InnerhalbMinute(f.Halbschatten.BeginnUt, r.P1, was + " P1");
      InnerhalbMinute(f.Halbschatten.EndeUt, r.P4, was + " P4");
      EXPECT_EQ(f.Kernschatten.has_value(), r.U1 != 0) << was;
      if (f.Kernschatten) {
        InnerhalbMinute(f.Kernschatten->BeginnUt, r.U1, was + " U1");
        InnerhalbMinute(f.Kernschatten->EndeUt, r.U4, was + " U4");
      }
      EXPECT_EQ(f.Totalitaet.has_value(), r.U2 != 0) << was;
      if (f.Totalitaet) {
        InnerhalbMinute(f.Totalitaet->BeginnUt, r.U2, was + " U2");
        InnerhalbMinute(f.Totalitaet->EndeUt, r.U3, was + " U3");
      }
      EXPECT_NEAR(f.Groesse, r.Groesse, 0.005) << was;
    }
  }
}

TEST_F(Finsternisse, JedeBedeckungAufDieMinuteMitDerMondhoehe) {
  for (int o = 0; o < static_cast<int>(std::size(kFinsternisOrte)); ++o)
    for (int jahr : kJahre) {
      const std::string wo = std::string(kFinsternisOrte[o].Name) + " " + std::to_string(jahr);
      const Beobachter b = BeobachterVon(kFinsternisOrte[o]);
      const Jahr j = JahrVon(jahr);
      const Himmel& himmel = HimmelVon(jahr);
      const auto wir = SucheBedeckungen(himmel, b, j.Von, j.Bis);
      std::vector<const RefBedeckung*> ref;
      for (const RefBedeckung& r : kRefBedeckungen)
        if (r.Ort == o && r.Jahr == jahr) ref.push_back(&r);
      ASSERT_EQ(wir.size(), ref.size()) << wo;
      // The Moon's upper limb with the refraction at the horizon, as the reference gives it.
      const auto oberrand = [&](double t) {
        return (b.HoeheOberrand(himmel.Ort(Koerper::Mond, t), t, kMondradiusAe) - kRefraktion) / kGrad;
      };
      for (std::size_t i = 0; i < wir.size(); ++i) {
        const Bedeckung& x = wir[i];
        const RefBedeckung& r = *ref[i];
        const std::string was = wo + " " + r.Ziel + " " + std::to_string(r.Eintritt);
        EXPECT_STREQ(x.Ziel, r.Ziel) << was;
        InnerhalbMinute(x.EintrittUt, r.Eintritt, was + " disappearance");
        InnerhalbMinute(x.AustrittUt, r.Austritt, was + " reappearance");
        // At the reference's moments: the Moon climbs or sinks up to 0.25° a minute.
        EXPECT_NEAR(oberrand(r.Eintritt), r.HoeheEin, 0.02) << was;
        EXPECT_NEAR(oberrand(r.Austritt), r.HoeheAus, 0.02) << was;
      }
    }
}

}  // namespace
}  // namespace velmora::ephem
