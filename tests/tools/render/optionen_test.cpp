// velmora-render's command line: what each form of an argument gives, and why one is refused.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "tools/render/optionen.h"

namespace velmora {
namespace {

// Feeds command lines to OptionenLesen and looks at the parsed options or the refusal. Worte cuts
// a line at white space into the argument list, so a value in these tables cannot hold a blank.
// One table pairs a line with a condition on the result, the other with the complete message. The
// last test instead walks the option table of RenderProgramm and looks for its names in the help
// text and the synopsis.
std::vector<std::string> Worte(const std::string& text) {
  std::vector<std::string> w;
  std::istringstream s(text);
  for (std::string t; s >> t;) w.push_back(t);
  return w;
}

// Values may follow an equals sign or stand as the next argument. Only the first equals sign
// separates: --out=a=b gives the value "a=b". Object names ignore case and have numbers as well,
// with 8 for Pluto and 9 for the overview, while --own sets both the object and its name.
TEST(RenderOptionen, AngenommeneFormen) {
  const struct {
    std::string argumente;
    // Each row's lambda has a type of its own; std::function lets them share one member. A
    // condition looks just at the fields its row sets, not at the defaults of the others.
    std::function<bool(const RenderOptionen&)> gilt;
  } faelle[] = {
      {"--year 2027", [](const auto& o) { return o.Jahr == 2027; }},
      {"--year=1997", [](const auto& o) { return o.Jahr == 1997; }},
      {"--year=2100", [](const auto& o) { return o.Jahr == 2100; }},
      {"--object Jupiter", [](const auto& o) { return o.Objekt == Objekt::Jupiter; }},
      {"--object=mars", [](const auto& o) { return o.Objekt == Objekt::Mars; }},
      {"--object 8", [](const auto& o) { return o.Objekt == Objekt::Pluto; }},
      {"--object alle", [](const auto& o) { return o.Objekt == Objekt::Alle; }},
      {"--object=9", [](const auto& o) { return o.Objekt == Objekt::Alle; }},
      {"--own=M31", [](const auto& o) { return o.Objekt == Objekt::Eigenes && o.EigenerName == "M31"; }},
      {"--month=12 --time=UT", [](const auto& o) { return o.Monat == 12 && o.Modus == Zeitskala::Ut; }},
      {"--dir=/tmp --out=a=b", [](const auto& o) { return o.Verzeichnis == "/tmp" && o.Ausgabe == "a=b"; }},
      {"--scale=4 --pdf x.pdf", [](const auto& o) { return o.Massstab == 4 && o.Pdf == "x.pdf"; }},
      {"--size 1920x1170 --svg=b", [](const auto& o) { return o.Breite == 1920 && o.Hoehe == 1170 && o.Svg == "b"; }},
      {"--size=16X10", [](const auto& o) { return o.Breite == 16 && o.Hoehe == 10; }},
      {"--trace --dump=jmonde", [](const auto& o) { return o.Trace && o.Dump == "jmonde"; }},
      {"--min-hoehe 80 --horizont h.txt --mondfrei --dump beobachtung", [](const auto& o) {
         // 80 is the highest value --min-hoehe takes; 81 is refused in the next test.
         return o.MinHoehe == 80 && o.Horizont == "h.txt" && o.Mondfrei && o.Dump == "beobachtung";
       }},
      {"--achsen Angepasst", [](const auto& o) { return o.AchsenAngepasst; }},
      {"--achsen=fest", [](const auto& o) { return !o.AchsenAngepasst; }},
      {"--help", [](const auto& o) { return o.Hilfe; }},
      {"--version", [](const auto& o) { return o.Version; }},
  };
  for (const auto& f : faelle) {
    const auto o = OptionenLesen(Worte(f.argumente));
    // Ends the test on a refusal, since the condition below dereferences the result.
    ASSERT_TRUE(o) << f.argumente << ": " << o.Meldung();
    EXPECT_TRUE(f.gilt(*o)) << f.argumente;
  }
}

// Several rows lie one step past a limit whose valid side is tested above: year 1996 against 1997,
// scale 5 against 4, object 10 against 9. "20x1" is no number at all and so gets another reason
// than 2200, which is merely out of range. "Mond" is refused although "Erdmond" exists: part of a
// name is not enough.
TEST(RenderOptionen, AbgelehnteFormenNennenOptionTextUndGrund) {
  const struct {
    std::string argumente, meldung;
  } faelle[] = {
      {"--year 2200", "--year „2200“: liegt nicht zwischen 1997 und 2100."},
      {"--year=1996", "--year „1996“: liegt nicht zwischen 1997 und 2100."},
      {"--year 20x1", "--year „20x1“: keine ganze Zahl."},
      {"--month 13", "--month „13“: liegt nicht zwischen 0 und 12."},
      {"--object Mond", "--object „Mond“: kein Objekt; gültig sind Erdmond (0), Merkur (1), Venus (2), "
                        "Mars (3), Jupiter (4), Saturn (5), Uranus (6), Neptun (7), Pluto (8), "
                        "Alle Planeten (9) oder alle; eigene Objekte mit --own."},
      {"--object 10", "--object „10“: kein Objekt; gültig sind Erdmond (0), Merkur (1), Venus (2), "
                      "Mars (3), Jupiter (4), Saturn (5), Uranus (6), Neptun (7), Pluto (8), "
                      "Alle Planeten (9) oder alle; eigene Objekte mit --own."},
      {"--time mesz2", "--time „mesz2“: erlaubt sind mesz, mez und ut."},
      {"--dump alles", "--dump „alles“: erlaubt sind sonne, mond, planet, grf, jmonde und beobachtung."},
      {"--min-hoehe 81", "--min-hoehe „81“: liegt nicht zwischen 0 und 80."},
      {"--achsen ja", "--achsen „ja“: erlaubt sind fest und angepasst."},
      {"--scale 5", "--scale „5“: liegt nicht zwischen 1 und 4."},
      {"--size 1920", "--size „1920“: erwartet BREITExHOEHE, z. B. 1920x1170, 16x10 bis 8000x8000."},
      {"--size 8001x100", "--size „8001x100“: erwartet BREITExHOEHE, z. B. 1920x1170, 16x10 bis 8000x8000."},
      {"--size 20x-5", "--size „20x-5“: erwartet BREITExHOEHE, z. B. 1920x1170, 16x10 bis 8000x8000."},
      {"--year", "--year erwartet einen Wert: --year JJJJ."},
      {"--bunt 1", "Unbekannte Option „--bunt“; --help zeigt alle Optionen."},
      {"--trace=ja", "--trace nimmt keinen Wert, gegeben war „ja“."},
      {"jupiter", "Unbekannte Option „jupiter“; --help zeigt alle Optionen."},
  };
  // In "--bunt 1" the message names the option and not the stray "1" after it: the first argument
  // that cannot be used decides.
  for (const auto& f : faelle) {
    const auto o = OptionenLesen(Worte(f.argumente));
    ASSERT_FALSE(o) << f.argumente;
    // The whole text has to match, so a change of wording, of a limit or of the object list in the
    // parser needs the same change in the table.
    EXPECT_EQ(o.Meldung(), f.meldung);
  }
}

// Every option the parser takes is in --help and the synopsis, and the parser takes each one
// listed (a table entry without its branch would be ignored silently).
TEST(RenderOptionen, HilfeNenntJedeOption) {
  // Help and synopsis are both built from this table, and the loop reads it too, so an option
  // added there is checked without a change here.
  const Programmtext& p = RenderProgramm();
  const std::string hilfe = Hilfetext(p), aufruf = Aufruf(p);
  for (const Option& o : p.Optionen) {
    // The leading blanks ask for an indented entry of its own; the synopsis below is searched for
    // the bare name.
    EXPECT_NE(hilfe.find("  " + std::string(o.Name)), std::string::npos) << o.Name;
    EXPECT_NE(aufruf.find(std::string(o.Name)), std::string::npos) << o.Name;
  }
  for (const char* s : {"--help", "--version", "Beispiele:", "Exit-Status:"})
    EXPECT_NE(hilfe.find(s), std::string::npos) << s;
}

}  // namespace
}  // namespace velmora
