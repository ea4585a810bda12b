// The sky's year of a year file: its site, the lines in each time scale across the clock
// changes and midnight, and the calendar file a calendar program reads with stable UIDs.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/himmelsjahr.h"
#include "app/kalender.h"
#include "platform/testhilfe.h"
#include "sky/textformen.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

// JD UT of a UT date and clock time.
double Ut(int tag, int monat, int jahr, int stunde, int minute, int sekunde = 0) {
  return static_cast<double>(JdnVon(Kalendertag{tag, monat, jahr})) - 0.5 +
         (stunde * 3600 + minute * 60 + sekunde) / 86400.0;
}

std::string Zeit(double jdUt, Zeitskala skala) {
  const double t = InZeitskala(jdUt, skala);
  return DatumText(t) + " " + UhrzeitText(t);
}

TEST(Himmelsjahr, ZeitskalenUmDieUmstellungenUndMitternacht) {
  struct Fall {
    double Ut;
    Zeitskala Skala;
    const char* Erwartet;
  };
  const Fall faelle[] = {
      // The change is shown in the time after it: 03:00 MESZ in spring, 02:00 MEZ in autumn.
      {Ut(29, 3, 2026, 1, 0), Zeitskala::MezMesz, "29.03.2026 03:00"},
      {Ut(29, 3, 2026, 0, 59), Zeitskala::MezMesz, "29.03.2026 01:59"},
      {Ut(25, 10, 2026, 1, 0), Zeitskala::MezMesz, "25.10.2026 02:00"},
      {Ut(25, 10, 2026, 0, 59), Zeitskala::MezMesz, "25.10.2026 02:59"},
      {Ut(25, 10, 2026, 0, 59), Zeitskala::Mez, "25.10.2026 01:59"},
      {Ut(25, 10, 2026, 0, 59), Zeitskala::Ut, "25.10.2026 00:59"},
      // Rounded to the minute first, so that 22:59:40 UT is the next day's midnight in MEZ.
      {Ut(31, 12, 2026, 22, 59, 40), Zeitskala::Mez, "01.01.2027 00:00"},
      {Ut(31, 12, 2026, 22, 59, 20), Zeitskala::MezMesz, "31.12.2026 23:59"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Zeit(f.Ut, f.Skala), f.Erwartet) << f.Erwartet;
}

TEST(Himmelsjahr, OrtDerJahresdateiOderNurGeozentrisch) {
  const HimmelsjahrDerDatei berlin = HimmelsjahrIn(VELMORA_EXAMPLES, 2026);
  ASSERT_TRUE(berlin.Jahr.Ort.has_value());
  EXPECT_TRUE(berlin.OhneOrt.empty());
  EXPECT_EQ(OrtText(*berlin.Jahr.Ort), "Berlin (52,52° N, 13,40° O, 34 m)");
  const test::TempVerzeichnis leer;
  const HimmelsjahrDerDatei ohne = HimmelsjahrIn(leer.Pfad(), 2026);
  EXPECT_FALSE(ohne.Jahr.Ort.has_value());
  EXPECT_NE(ohne.OhneOrt.find("nicht vom Standort"), std::string::npos) << ohne.OhneOrt;
  EXPECT_FALSE(ohne.Jahr.Ereignisse.empty());
}

std::set<std::string> Uids(const std::string& text) {
  std::set<std::string> uids;
  const std::regex uid("UID:([^\r\n]+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), uid); it != std::sregex_iterator(); ++it)
    uids.insert((*it)[1]);
  return uids;
}

TEST(Kalender, GleicheUidsBeiJedemSchreibenUndSpannenDerFinsternisse) {
  ephem::Himmelsjahr jahr;
  jahr.Jahr = 2026;
  jahr.Ort = Standort{52.52, 13.40, 34, "Berlin"};
  const double max = Ut(12, 8, 2026, 17, 46);
  jahr.Ereignisse = {
      {Ut(3, 1, 2026, 10, 3), ephem::Rubrik::Mond, "Erdmond: Vollmond", "", {}},
      {max, ephem::Rubrik::Finsternisse, "Partielle Sonnenfinsternis", "Bedeckung 85 %",
       ephem::Zeitspanne{max - 50.0 / 1440, max + 20.0 / 1440}},
      {Ut(1, 2, 2026, 22, 9), ephem::Rubrik::Mond, "Erdmond: Vollmond", "", {}},
  };
  const std::string erster = KalenderText(jahr, 1767225600);
  const std::string zweiter = KalenderText(jahr, 1798761600);
  EXPECT_NE(erster, zweiter);  // the stamps differ
  EXPECT_EQ(Uids(erster), Uids(zweiter));
  EXPECT_EQ(Uids(erster).size(), 3u);
  jahr.Ort->Name = "Potsdam";
  EXPECT_TRUE(Uids(KalenderText(jahr, 1767225600)) != Uids(erster));

  // A calendar program's reader (python3-icalendar) takes the file: the eclipse spans its
  // contacts in UTC, a moment stands alone.
  const test::TempVerzeichnis ordner;
  jahr.Ort->Name = "Berlin";
  ASSERT_TRUE(KalenderSpeichern(jahr, ordner / "h.ics").Ok());
  const test::Ausgabe a = test::ShellAusfuehren(
      "/usr/bin/python3 -c \"import icalendar,sys\n"
      "c=icalendar.Calendar.from_ical(open(sys.argv[1],'rb').read())\n"
      "for e in c.walk('VEVENT'): print(e['SUMMARY'], e['DTSTART'].dt.isoformat(), "
      "e.get('DTEND').dt.isoformat() if e.get('DTEND') else '-', e['CATEGORIES'].to_ical().decode(), "
      "e['TRANSP'])\" " + (ordner / "h.ics").string());
  EXPECT_EQ(a.text,
            "Erdmond: Vollmond 2026-01-03T10:03:00+00:00 - Mond TRANSPARENT\n"
            "Partielle Sonnenfinsternis 2026-08-12T16:56:00+00:00 2026-08-12T18:06:00+00:00 "
            "Finsternisse TRANSPARENT\n"
            "Erdmond: Vollmond 2026-02-01T22:09:00+00:00 - Mond TRANSPARENT\n");
}

}  // namespace
}  // namespace velmora
