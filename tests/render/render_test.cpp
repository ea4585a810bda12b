// velmora-render as a user calls it: tables, status texts, messages and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "platform/testhilfe.h"

namespace velmora {
namespace {

struct Lauf {
  std::string aus;
  // Starts at -1, which none of the tests expects, so a result that was never filled in cannot
  // pass for a real exit status.
  int status = -1;
};

// Runs velmora-render with `argumente` on the fixtures folder; standard error goes to the
// output as well when `mitFehlern`.
Lauf Starte(const std::string& argumente, bool mitFehlern = false) {
  // The line is handed to a shell, so a value with a space needs its own quotes inside
  // `argumente`, as in --own "M 31". The redirection comes last and therefore governs standard
  // error whatever the arguments are.
  const std::string befehl = std::string(VELMORA_RENDER) + " --dir " + VELMORA_FIXTURES + " " +
                             argumente + (mitFehlern ? " 2>&1" : " 2>/dev/null");
  const test::Ausgabe a = test::ShellAusfuehren(befehl);
  return {a.text, a.ende.status};
}

// Times are dumped as decimal hours: 19:40 becomes 19 + 40/60 = 19.666667. A row starts with its
// index from 1 and its day number, 109880 being 1 January 2001, and a missing time is printed as
// "-". The cases also give --object as a number and as a name in upper and lower case.
TEST(Render, DumpJederTabelle) {
  struct Fall { std::string argumente, ausgabe; };
  const Fall faelle[] = {
      {"--year 2001 --dump sonne",
       "1\t109880\t8.283333\t16.033333\t7.616667\t16.700000\t6.883333\t17.433333\t6.216667\t18.100000\n"
       "2\t109881\t8.283333\t16.050000\t7.616667\t16.716667\t6.883333\t17.450000\t6.216667\t18.116667\n"
       "3\t109882\t8.266667\t16.083333\t7.616667\t16.733333\t6.883333\t17.466667\t6.216667\t18.133333\n"},
      {"--year 2001 --dump mond",
       "1\t109880\t11.750000\t0.666667\t0.380000\t1850.200000\t-10.100000\t76.500000\t380000.000000\n"
       "2\t109881\t12.000000\t1.866667\t0.480000\t1860.000000\t-10.600000\t88.000000\t378000.000000\n"
       "3\t109882\t12.166667\t3.083333\t0.580000\t1870.500000\t-11.000000\t99.400000\t376000.000000\n"},
      {"--year 2001 --object JUPITER --dump planet",
       "1\t109880\t13.033333\t21.433333\t5.900000\t-2.640000\t46.100000\t-148.200000\t0.996000\t4.280000\n"
       "2\t109881\t12.966667\t21.366667\t5.833333\t-2.640000\t46.000000\t-147.200000\t0.996000\t4.290000\n"},
      {"--year 2001 --object 4 --dump grf",
       "1\t109880\t1\t19.666667\t-\n2\t109881\t2\t1.450000\t21.300000\n"},
      {"--year 2001 --object jupiter --dump jmonde",
       "1\t109880\t18.200000\t1\tD\t20.416667\n2\t109881\t22.666667\t2\tBV\t1.083333\n"},
      {"--year 2001 --object erdmond --dump planet", ""},
  };
  for (const auto& f : faelle) {
    const Lauf l = Starte(f.argumente);
    EXPECT_EQ(l.status, 0) << f.argumente;
    // The fixture holds whole year sections: the cases list their first rows.
    EXPECT_EQ(f.ausgabe.empty() ? l.aus : l.aus.substr(0, f.ausgabe.size()), f.ausgabe) << f.argumente;
  }
}

TEST(Render, TraceUndMeldungen) {
  const Lauf gut = Starte("--year 2001 --own \"M 31\" --trace");
  EXPECT_EQ(gut.status, 0);
  // Cuts at the chart title to check only the trace lines before it. If the title is missing, find
  // gives npos, the whole output is compared and the check fails.
  EXPECT_EQ(gut.aus.substr(0, gut.aus.find("Planeten-Sichtbarkeitszeiten")),
            "Programm wird initialisiert.\nDämmerung wird aus Datenfile gelesen.\n"
            "Mondparameter werden aus Datenfile gelesen.\nObjektparameter werden berechnet.\n");
  EXPECT_EQ(gut.aus.substr(gut.aus.size() - 8), "Bereit.\n");

  // Standard error is included and the text compared whole, so a stray line on either stream fails
  // the test too.
  const Lauf fehlt = Starte("--year 2002", true);
  EXPECT_EQ(fehlt.status, 1);
  EXPECT_EQ(fehlt.aus,
            "Fehler: Ephemeris-Tool-Datei (_JJJJ.TXT) für dieses Jahr nicht gefunden oder in "
            "falschem Format\n");
}

// /dev/full takes nothing: every write fails as on a full disk.
TEST(Render, VolleAusgabeIstEinFehler) {
  // The order of the redirections matters: 2>&1 first ties standard error to the captured output,
  // then only standard output moves to /dev/full. Starte appends its own 2>&1 at the end, which
  // would send the message to /dev/full as well.
  const test::Ausgabe a = test::ShellAusfuehren(std::string(VELMORA_RENDER) + " --dir " + VELMORA_FIXTURES +
                                                " --year 2001 --object 4 --dump jmonde 2>&1 >/dev/full");
  EXPECT_EQ(a.ende.status, 1);
  EXPECT_EQ(a.text,
            "Fehler: Die Tabelle konnte nicht vollständig auf die Standardausgabe geschrieben "
            "werden (Datenträger voll oder Ausgabe geschlossen).\n");
}

TEST(Render, FalscheArgumente) {
  // Covers a number out of range, unknown values, a missing value, an unknown option and a number
  // with a letter inside, which must not be read as 20.
  for (const char* argumente : {"--month 13", "--object Sonne", "--time mesz2", "--dump alles",
                                "--year", "--bunt 1", "--year 20x1"}) {
    const Lauf l = Starte(argumente, true);
    // Status 2 marks a wrong call, apart from the 1 for missing data or failed output.
    EXPECT_EQ(l.status, 2) << argumente;
    EXPECT_NE(l.aus.find("Aufruf: velmora-render"), std::string::npos) << argumente;
  }
}

}  // namespace
}  // namespace velmora
