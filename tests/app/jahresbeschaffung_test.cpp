// Where a year comes from when a site is set: made in the data folder behind the display, with
// its progress; not made again once there; a cancel keeps the file that was there; and a window
// closing meanwhile runs nothing, even for the worker's steps that arrive after it has gone.
#include "app/jahresbeschaffung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "import/kopfzeilen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

// A display that records what it is told and queues the worker's steps for the test's thread.
class Anzeige : public Erzeugungsanzeige {
 public:
  void ErzeugungZeigen(int jahr, const std::string& ort) override {
    gezeigt.push_back(std::to_string(jahr) + " " + ort);
  }
  void Fortschritt(int prozent) override { prozente.push_back(prozent); }
  void ErzeugungSchliessen() override { ++geschlossen; }
  void Zustellen(std::function<void()> schritt) override {
    const std::lock_guard sperre(mutex_);
    schritte_.push_back(std::move(schritt));
    neu_.notify_one();
  }
  // Runs the steps handed over, in order, until `fertig` holds; false after two minutes without.
  bool Abarbeiten(const std::function<bool()>& fertig) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fertig()) {
      std::unique_lock sperre(mutex_);
      if (!neu_.wait_until(sperre, ende, [&] { return !schritte_.empty(); })) return false;
      auto schritt = std::move(schritte_.front());
      schritte_.pop_front();
      sperre.unlock();
      schritt();
    }
    return true;
  }
  // Runs every step waiting now.
  void Leeren() {
    Abarbeiten([&] {
      const std::lock_guard sperre(mutex_);
      return schritte_.empty();
    });
  }

  std::vector<std::string> gezeigt;
  std::vector<int> prozente;
  int geschlossen = 0;

 private:
  std::mutex mutex_;
  std::condition_variable neu_;
  std::deque<std::function<void()>> schritte_;
};

const Standort kBerlin{52.52, 13.4, 34, "Berlin"};
const Standort kHamburg{53.55, 9.99, 6, "Hamburg"};

struct BeschaffungTest : ::testing::Test {
  test::TempVerzeichnis arbeit, oben;
  std::filesystem::path daten = oben / "velmora";  // made at the first year
  Anzeige anzeige;
};

TEST_F(BeschaffungTest, MachtDasFehlendeJahrEinmal) {
  Jahresbeschaffung beschaffung(arbeit.Pfad(), daten, {kBerlin}, anzeige);
  int folgen = 0;
  std::optional<Fehler> grund{Fehler{"nie gerufen"}};
  const auto folge = [&](std::optional<Fehler> nichtErzeugt) {
    ++folgen;
    grund = std::move(nichtErzeugt);
  };
  beschaffung.MitJahresdatei(2001, folge);
  EXPECT_EQ(folgen, 0);
  EXPECT_EQ(anzeige.gezeigt, std::vector<std::string>{"2001 Berlin"});
  ASSERT_TRUE(anzeige.Abarbeiten([&] { return folgen == 1; }));
  EXPECT_FALSE(grund) << grund->Meldung;
  EXPECT_EQ(anzeige.geschlossen, 1);
  const auto datei = daten / "_2001.txt";
  EXPECT_EQ(beschaffung.Quelle()->Datei(2001), datei);
  EXPECT_EQ(EinstellungszeileLesen(datei), Einstellungszeile(kBerlin, kGrsVorgabe, 2001));
  // Each value once, rising to the end.
  ASSERT_FALSE(anzeige.prozente.empty());
  EXPECT_EQ(anzeige.prozente.back(), 100);
  EXPECT_TRUE(std::adjacent_find(anzeige.prozente.begin(), anzeige.prozente.end(), std::greater_equal<>()) ==
              anzeige.prozente.end());

  // There now: at once, nothing shown.
  beschaffung.MitJahresdatei(2001, folge);
  EXPECT_EQ(folgen, 2);
  EXPECT_EQ(anzeige.gezeigt.size(), 1u);

  // Another site's year cancelled at once: no failure, and the file there stays as it was.
  beschaffung.Einstellen({kHamburg});
  beschaffung.MitJahresdatei(2001, folge);
  EXPECT_EQ(anzeige.gezeigt.back(), "2001 Hamburg");
  beschaffung.Abbrechen();
  ASSERT_TRUE(anzeige.Abarbeiten([&] { return folgen == 3; }));
  EXPECT_FALSE(grund) << grund->Meldung;
  EXPECT_EQ(EinstellungszeileLesen(datei), Einstellungszeile(kBerlin, kGrsVorgabe, 2001));
}

TEST_F(BeschaffungTest, BeendenLaesstNichtsMehrLaufen) {
  bool gelaufen = false;
  {
    Jahresbeschaffung beschaffung(arbeit.Pfad(), daten, {kBerlin}, anzeige);
    beschaffung.MitJahresdatei(2001, [&](std::optional<Fehler>) { gelaufen = true; });
    beschaffung.Beenden();
    EXPECT_EQ(anzeige.geschlossen, 1);
  }
  // The worker's end (and perhaps some progress) waits still; it finds the object gone.
  const auto zuvor = anzeige.prozente.size();
  anzeige.Leeren();
  EXPECT_FALSE(gelaufen);
  EXPECT_EQ(anzeige.geschlossen, 1);
  EXPECT_EQ(anzeige.prozente.size(), zuvor);
  EXPECT_TRUE(std::filesystem::is_empty(daten));
}

}  // namespace
}  // namespace velmora
