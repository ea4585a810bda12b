// velmora-render as a user calls it: tables, status texts, messages and exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/testhilfe.h"
#include "tests/support/testdateien.h"

namespace velmora {
namespace {

struct Lauf {
  std::string aus;
  int status = -1;
};

// Runs velmora-render with `argumente` on the fixtures folder; standard error goes to the
// output as well when `mitFehlern`.
Lauf Starte(const std::string& argumente, bool mitFehlern = false) {
  const std::string befehl = std::string(VELMORA_RENDER) + " --dir " + VELMORA_FIXTURES + " " +
                             argumente + (mitFehlern ? " 2>&1" : " 2>/dev/null");
  const test::Ausgabe a = test::ShellAusfuehren(befehl);
  return {a.text, a.ende.status};
}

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
  EXPECT_EQ(gut.aus.substr(0, gut.aus.find("Planeten-Sichtbarkeitszeiten")),
            "Programm wird initialisiert.\nDämmerung wird aus Datenfile gelesen.\n"
            "Mondparameter werden aus Datenfile gelesen.\nObjektparameter werden berechnet.\n");
  EXPECT_EQ(gut.aus.substr(gut.aus.size() - 8), "Bereit.\n");

  const Lauf fehlt = Starte("--year 2002", true);
  EXPECT_EQ(fehlt.status, 1);
  EXPECT_EQ(fehlt.aus, std::string("Fehler: Jahresdatei _2002.txt für 2002 nicht gefunden oder in falschem "
                                   "Format.\n\nGesucht in:\n  ") +
                           VELMORA_FIXTURES +
                           "\n\nAbhilfe: die Datei mit velmora-ephem erzeugen, z. B.\n  velmora-ephem --year 2002 "
                           "--lat 52.52 --lon 13.40 --name Berlin --out " + VELMORA_FIXTURES + "/_2002.txt\n");
}

// Without --dir the years are found as the window finds them: the working folder's file when no
// site is set, else the file made for the settings' site, made in the data folder when missing.
TEST(Render, OhneDirWieDasFenster) {
  test::TempVerzeichnis zuhause;
  const auto arbeit = zuhause.Pfad() / "arbeit";
  std::filesystem::create_directories(arbeit);
  std::filesystem::copy_file(std::string(VELMORA_FIXTURES) + "/_2001.txt", arbeit / "_2001.txt");
  const auto starte = [&](const std::string& datenordner, const std::string& argumente) {
    const test::Ausgabe a = test::ShellAusfuehren(
        "cd " + arbeit.string() + " && HOME=" + zuhause.Pfad().string() + " XDG_CONFIG_HOME=" +
        (zuhause.Pfad() / "konfig").string() + " XDG_DATA_HOME=" + datenordner + " " + VELMORA_RENDER + " " +
        argumente + " 2>&1");
    return Lauf{a.text, a.ende.status};
  };
  const std::string daten = (zuhause.Pfad() / "daten").string();
  const std::string fixture = Starte("--year 2001 --dump sonne").aus;
  const Lauf ohneOrt = starte(daten, "--year 2001 --dump sonne");
  EXPECT_EQ(ohneOrt.status, 0) << ohneOrt.aus;
  EXPECT_EQ(ohneOrt.aus, fixture);
  EXPECT_FALSE(std::filesystem::exists(daten));

  // The fixture was made elsewhere: for the site set the year is made in the data folder.
  std::filesystem::create_directories(zuhause.Pfad() / "konfig" / "velmora");
  std::ofstream(zuhause.Pfad() / "konfig" / "velmora" / "velmora.conf")
      << "[Ort]\nName=Hamburg\nBreite=53.55\nLaenge=9.99\nHoehe=6\n";
  const Lauf hamburg = starte(daten, "--year 2001 --dump sonne");
  EXPECT_EQ(hamburg.status, 0) << hamburg.aus;
  EXPECT_NE(hamburg.aus, fixture);
  EXPECT_EQ(hamburg.aus.find("Fehler"), std::string::npos) << hamburg.aus.substr(0, 300);
  const std::string gemacht = test::Inhalt(daten + "/velmora/_2001.txt");
  EXPECT_NE(gemacht.find("--name \"Hamburg\""), std::string::npos) << gemacht.substr(0, 200);
  const Lauf himmel = starte(daten, "--year 2001 --himmel");
  EXPECT_EQ(himmel.status, 0) << himmel.aus.substr(0, 300);
  EXPECT_EQ(himmel.aus.find("Hinweis"), std::string::npos) << himmel.aus.substr(0, 300);

  // A data folder that cannot be made: the year is missing, and the message says why.
  const Lauf ohneDaten = starte(arbeit.string() + "/_2001.txt", "--year 2002 --dump sonne");
  EXPECT_EQ(ohneDaten.status, 1);
  EXPECT_EQ(ohneDaten.aus, "Fehler: Die Jahresdatei _2002.txt konnte nicht erzeugt werden.\n\nDer Datenordner „" +
                               arbeit.string() + "/_2001.txt/velmora“ kann nicht angelegt werden: ein Teil des "
                               "Pfades ist kein Ordner.\n");
}

// /dev/full takes nothing: every write fails as on a full disk.
TEST(Render, VolleAusgabeIstEinFehler) {
  const test::Ausgabe a = test::ShellAusfuehren(std::string(VELMORA_RENDER) + " --dir " + VELMORA_FIXTURES +
                                                " --year 2001 --object 4 --dump jmonde 2>&1 >/dev/full");
  EXPECT_EQ(a.ende.status, 1);
  EXPECT_EQ(a.text,
            "Fehler: Die Tabelle konnte nicht vollständig auf die Standardausgabe geschrieben "
            "werden (Datenträger voll oder Ausgabe geschlossen).\n");
}

// The whole program on a wrong call: exit 2, one line that says why, then the synopsis; --help
// and --version end at once with 0 on standard output.
TEST(Render, AufrufUndHilfe) {
  const Lauf falsch = Starte("--year 2200", true);
  EXPECT_EQ(falsch.status, 2);
  EXPECT_EQ(falsch.aus.rfind("velmora-render: --year „2200“: liegt nicht zwischen 1997 und 2100.\n"
                             "Aufruf: velmora-render [--dir DIR]", 0), 0u) << falsch.aus;
  const Lauf hilfe = Starte("--help");
  EXPECT_EQ(hilfe.status, 0);
  EXPECT_NE(hilfe.aus.find("Exit-Status:"), std::string::npos);
  const Lauf version = Starte("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.aus.rfind("velmora-render ", 0), 0u);

  const test::Ausgabe ordner = test::ShellAusfuehren(std::string(VELMORA_RENDER) + " --dir /gibtsnicht 2>&1");
  EXPECT_EQ(ordner.ende.status, 2);
  EXPECT_EQ(ordner.text, "velmora-render: Den Ordner „/gibtsnicht“ (--dir) gibt es nicht.\n");
}

// --out makes its folder with the folders above it; where it cannot, one message says why.
TEST(Render, AusgabeordnerWirdAngelegt) {
  test::TempVerzeichnis dir;
  const auto ziel = dir.Pfad() / "a" / "b";
  const Lauf gut = Starte("--year 2001 --object 4 --out " + ziel.string(), true);
  EXPECT_EQ(gut.status, 0) << gut.aus;
  EXPECT_TRUE(std::filesystem::exists(ziel / "sichtbarkeit.png"));

  const auto datei = dir.Schreiben("datei", "");
  const Lauf schlecht = Starte("--year 2001 --out " + (datei / "x").string(), true);
  EXPECT_EQ(schlecht.status, 1);
  EXPECT_EQ(schlecht.aus, "Fehler: Der Ordner „" + (datei / "x").string() +
                              "“ kann nicht angelegt werden: ein Teil des Pfades ist kein Ordner.\n");
}

// An own object comes from the catalogue in --dir; a name it lacks is refused like a wrong
// argument, naming the catalogue.
TEST(Render, EigenesObjektAusDemKatalog) {
  const Lauf gut = Starte("--year 2001 --own Orionnebel --dump planet");
  EXPECT_EQ(gut.status, 0);
  // The Orion Nebula (5h35m, −5°23') at 52°31' N, 13°24' E on 1 January 2001: rises at
  // 17:21 MEZ, transits at 22:55, sets at 4:30.
  ASSERT_FALSE(gut.aus.empty());
  EXPECT_NE(gut.aus.find("1\t109880\t17.34"), std::string::npos) << gut.aus.substr(0, 80);
  EXPECT_NE(gut.aus.find("\t22.92"), std::string::npos) << gut.aus.substr(0, 80);

  const Lauf fehlt = Starte("--year 2001 --own Komet --out /nirgends", true);
  EXPECT_EQ(fehlt.status, 2);
  EXPECT_EQ(fehlt.aus, std::string("velmora-render: Das Objekt „Komet“ steht nicht im Katalog ") +
                           VELMORA_FIXTURES + "/OBJEKTE.TXT.\n");
  // A folder without a catalogue (one that does not exist is refused before, naming --dir).
  const Lauf ohne = Starte("--dir / --year 2001 --own Komet", true);
  EXPECT_EQ(ohne.status, 2);
  EXPECT_NE(ohne.aus.find("„Komet“ steht nicht im Katalog, denn der Katalog /OBJEKTE.TXT "
                          "kann nicht gelesen werden."),
            std::string::npos)
      << ohne.aus;
}

TEST(Render, KometAusBahnelementen) {
  const std::string elemente = std::string(VELMORA_EXAMPLES) + "/BAHNELEMENTE.TXT";
  // Encke passes its perihelion in February 2027, two days after its conjunction with the Sun.
  const Lauf encke = Starte("--dir " + std::string(VELMORA_EXAMPLES) + " --year 2027 --elements " +
                            elemente + " --body \"2p/ ENCKE\" --events");
  EXPECT_EQ(encke.status, 0);
  EXPECT_NE(encke.aus.find("07.02.2027\tKonjunktion\t"), std::string::npos) << encke.aus;
  // At its perihelion distance from the Sun, the q of its elements (not its distance from us).
  const auto perihel = encke.aus.find("10.02.2027\tPerihel\t");
  ASSERT_NE(perihel, std::string::npos) << encke.aus;
  EXPECT_TRUE(encke.aus.substr(perihel, encke.aus.find('\n', perihel) - perihel).ends_with(" MEZ\t0,3375 AU"))
      << encke.aus;
  EXPECT_NE(encke.aus.find("\tGrößte Helligkeit\t"), std::string::npos) << encke.aus;

  const Lauf fehlt = Starte("--year 2001 --elements " + elemente + " --body Halley", true);
  EXPECT_EQ(fehlt.status, 2);
  EXPECT_EQ(fehlt.aus, "velmora-render: Der Körper „Halley“ steht nicht in der Datei " + elemente +
                           ". Gemeint: „C/1995 O1 (Hale-Bopp)“?\n");

  // A bad line of the file is reported with its number; the body asked for is charted anyway.
  test::TempVerzeichnis ordner;
  const std::string text = test::Inhalt(elemente);
  const auto datei = ordner.Schreiben("E.TXT", "kein Bahnelement\n" + text);
  const Lauf schlecht = Starte("--year 2001 --elements " + datei.string() + " --body \"(1) Ceres\" --dump planet", true);
  EXPECT_EQ(schlecht.status, 1);
  EXPECT_NE(schlecht.aus.find("Fehler: " + datei.string() + ", Zeile 1: Die Zeile ist zu kurz"), std::string::npos)
      << schlecht.aus.substr(0, 200);
  EXPECT_NE(schlecht.aus.find("\n365\t"), std::string::npos);
}

// --own and --body take a part of the name that only one entry holds, case and blanks aside; a
// part of several names lists them, a name of none suggests the nearest.
TEST(Render, NamenMitEinemTeil) {
  const std::string beispiele = std::string(VELMORA_EXAMPLES);
  const std::string elemente = " --elements " + beispiele + "/BAHNELEMENTE.TXT --body ";
  struct Fall {
    std::string argumente;
    int status;
    std::string ausgabe;  // the start of standard output and error
  };
  const Fall faelle[] = {
      {"--own \"m 42\" --events", 0, ""},
      {"--own ORION --events", 0, ""},
      {elemente + "ceres --events", 0, ""},
      {elemente + "\"12p/ pons\" --events", 0, ""},
      {"--own \"m 4\"", 2,
       "velmora-render: „m 4“ passt im Katalog " + beispiele +
           "/OBJEKTE.TXT auf mehrere Einträge: „M 45 Plejaden“, „M 42 Orionnebel“, „M 44 Praesepe“. "
           "Bitte genauer angeben.\n"},
      {"--own Beteigeuse", 2,
       "velmora-render: Das Objekt „Beteigeuse“ steht nicht im Katalog " + beispiele +
           "/OBJEKTE.TXT. Gemeint: „Beteigeuze“?\n"},
      {elemente + "Cerse", 2,
       "velmora-render: Der Körper „Cerse“ steht nicht in der Datei " + beispiele +
           "/BAHNELEMENTE.TXT. Gemeint: „(1) Ceres“?\n"},
  };
  for (const Fall& f : faelle) {
    const Lauf l = Starte("--dir " + beispiele + " --year 2027 " + f.argumente, true);
    EXPECT_EQ(l.status, f.status) << f.argumente << '\n' << l.aus;
    EXPECT_EQ(l.aus.substr(0, f.ausgabe.size()), f.ausgabe) << f.argumente;
  }
  // The part charts the entry itself, under its whole name.
  test::TempVerzeichnis ordner;
  const auto zeichnen = [&](const std::string& name, const std::string& wohin) {
    const std::string ziel = (ordner.Pfad() / wohin).string();
    EXPECT_EQ(Starte("--dir " + beispiele + " --year 2027 --own \"" + name + "\" --svg " + ziel).status, 0);
    return test::Inhalt(ziel + "/sichtbarkeit.svg");
  };
  EXPECT_EQ(zeichnen("m 42", "teil"), zeichnen("M 42 Orionnebel", "ganz"));
}

// The observing time of each night: at the defaults the whole dark window while Jupiter stands at
// opposition, at 20° above the trees less of it; a faulty profile is refused before any work.
TEST(Render, BeobachtungJeNacht) {
  const std::string beispiele = "--dir " + std::string(VELMORA_EXAMPLES) + " --year 2027 --object Jupiter ";
  const std::string baeume = std::string(VELMORA_FIXTURES) + "/horizont_baeume.txt";
  const auto nacht = [](const std::string& aus, const std::string& datum) {
    const auto anfang = aus.find(datum + "\t");
    return anfang == std::string::npos ? std::string() : aus.substr(anfang, aus.find('\n', anfang) - anfang);
  };
  const Lauf frei = Starte(beispiele + "--dump beobachtung");
  EXPECT_EQ(frei.status, 0);
  EXPECT_EQ(std::count(frei.aus.begin(), frei.aus.end(), '\n'), 365);
  // Dusk at 18:25 MEZ, dawn next morning at 6:15: Jupiter is up all night.
  EXPECT_EQ(nacht(frei.aus, "10.02.2027").substr(0, 40), "10.02.2027\t18.416667\t6.250000\t11.833333\t");
  const Lauf baum = Starte(beispiele + "--min-hoehe 20 --horizont " + baeume + " --dump beobachtung");
  EXPECT_EQ(baum.status, 0);
  EXPECT_EQ(nacht(baum.aus, "10.02.2027").substr(0, 13), "10.02.2027\t20");  // above the trees at 20:00
  // The Sun never leaves Jupiter's side in late August: no observing time at all.
  EXPECT_EQ(nacht(frei.aus, "28.08.2027"), "28.08.2027\t\t\t0.000000\t0.000000");

  test::TempVerzeichnis ordner;
  const auto schlecht = ordner.Schreiben("h.txt", "0 5\n90 hoch\n");
  const Lauf falsch = Starte(beispiele + "--horizont " + schlecht.string() + " --dump beobachtung", true);
  EXPECT_EQ(falsch.status, 1);
  EXPECT_EQ(falsch.aus, "Fehler: Das Horizontprofil " + schlecht.string() +
                            ", Zeile 2: „90 hoch“: die Höhe ist keine Zahl von −5 bis 90.\n");
}

// The width and height in a PNG file's header.
std::pair<std::uint32_t, std::uint32_t> PngGroesse(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  unsigned char kopf[24] = {};
  ein.read(reinterpret_cast<char*>(kopf), sizeof kopf);
  const auto zahl = [&](int i) {
    return std::uint32_t{kopf[i]} << 24 | std::uint32_t{kopf[i + 1]} << 16 |
           std::uint32_t{kopf[i + 2]} << 8 | kopf[i + 3];
  };
  return {zahl(16), zahl(20)};
}

// --scale enlarges the raster chart, --size draws the vector chart at any size; --svg writes the
// seven SVG documents beside them.
TEST(Render, MassstabUndGroesse) {
  const struct {
    std::string optionen;
    unsigned breite, hoehe;
  } faelle[] = {{"--scale 1", 832, 507}, {"--scale 3", 2496, 1521}, {"--size 1920x1170", 1920, 1170},
                {"--size 300x600", 300, 600}};
  for (const auto& f : faelle) {
    test::TempVerzeichnis ordner;
    const Lauf l = Starte("--year 2001 --object 4 " + f.optionen + " --out " + ordner.Pfad().string() +
                          " --svg " + (ordner / "svg").string());
    EXPECT_EQ(l.status, 0);
    for (const char* name : {"sichtbarkeit", "entfernung"}) {
      EXPECT_EQ(PngGroesse(ordner.Pfad() / (std::string(name) + ".png")), std::make_pair(f.breite, f.hoehe))
          << f.optionen << name;
      EXPECT_TRUE(std::filesystem::exists(ordner / "svg" / (std::string(name) + ".svg"))) << name;
    }
  }
  EXPECT_EQ(Starte("--scale 5", true).status, 2);
  // Scales 2 to 4 are the vector drawing, anti-aliased, at that size: the very file --size
  // draws; scale 1 is the raster chart itself.
  test::TempVerzeichnis bilder;
  const auto datei = [&](const std::string& optionen) {
    const auto ziel = bilder / std::to_string(std::hash<std::string>{}(optionen));
    EXPECT_EQ(Starte("--year 2001 --object 4 " + optionen + " --out " + ziel.string()).status, 0) << optionen;
    return test::Inhalt(ziel / "elongation.png");
  };
  EXPECT_EQ(datei("--scale 2"), datei("--size 1664x1014"));
  EXPECT_NE(datei("--scale 1"), datei("--size 832x507"));
  // A folder that cannot be made: a file stands where its parent should be.
  test::TempVerzeichnis ordner;
  const auto unmoeglich = ordner.Schreiben("datei", "") / "svg";
  const Lauf svgFehlt = Starte("--year 2001 --svg " + unmoeglich.string(), true);
  EXPECT_EQ(svgFehlt.status, 1);
  EXPECT_NE(svgFehlt.aus.find(unmoeglich.string()), std::string::npos) << svgFehlt.aus;
}

// Six landscape A4 pages, read back by poppler's pdfinfo.
TEST(Render, PdfMitSiebenSeiten) {
  test::TempVerzeichnis ordner;
  const auto pdf = ordner.Pfad() / "diagramme.pdf";
  const Lauf l = Starte("--year 2001 --object 4 --month 2 --pdf " + pdf.string());
  ASSERT_EQ(l.status, 0);
  const test::Ausgabe info = test::ShellAusfuehren("pdfinfo " + pdf.string());
  ASSERT_EQ(info.ende.status, 0) << info.text;
  EXPECT_NE(info.text.find("Pages:           7\n"), std::string::npos) << info.text;
  EXPECT_NE(info.text.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info.text;
  const Lauf ordnerFehlt = Starte("--year 2001 --pdf /nirgends/d.pdf", true);
  EXPECT_EQ(ordnerFehlt.status, 1);
  EXPECT_NE(ordnerFehlt.aus.find("Die PDF-Datei „/nirgends/d.pdf“ kann nicht geschrieben werden"),
            std::string::npos)
      << ordnerFehlt.aus;
}

TEST(Render, Ereignisse) {
  // In date order, one a line; the Moon's and the planets' at their true moments on the
  // ephemeris, whatever the rows of the file hold (the fixture's Moon has three nights).
  EXPECT_TRUE(Starte("--year 2001 --object 0 --events").aus.starts_with(
      "02.01.2001\tErstes Viertel\t23:32 MEZ\t90,0°\n09.01.2001\tVollmond\t21:24 MEZ\t180,0°\n"));
  const Lauf jupiter = Starte(std::string("--dir ") + VELMORA_EXAMPLES +
                              " --year 2026 --object jupiter --events");
  EXPECT_EQ(jupiter.status, 0);
  EXPECT_EQ(jupiter.aus,
            "09.01.2026\tErdnähe\t09:06 MEZ\t4,2317 AU\n"
            "10.01.2026\tOpposition\t09:42 MEZ\t−180,0°\n"
            "29.07.2026\tKonjunktion\t14:18 MESZ\t0,0°\n");
  // On the clock of --time, as the sky's year list.
  EXPECT_TRUE(Starte(std::string("--dir ") + VELMORA_EXAMPLES + " --year 2026 --object jupiter --events --time ut")
                  .aus.ends_with("29.07.2026\tKonjunktion\t12:18 UT\t0,0°\n"));
  // An event in the year's first days without the year before's file: Venus' greatest western
  // elongation of 3 January 2027.
  test::TempVerzeichnis ordner;
  std::filesystem::copy_file(std::string(VELMORA_EXAMPLES) + "/_2027.txt", ordner / "_2027.txt");
  const Lauf venus = Starte("--dir " + ordner.Pfad().string() + " --year 2027 --object venus --events");
  EXPECT_TRUE(venus.aus.starts_with("03.01.2027\tGrößte westliche Elongation\t18:58 MEZ\t−47,0°\n"))
      << venus.aus;
  EXPECT_EQ(Starte("--year 2001 --own \"M 31\" --events").aus, "");
}


TEST(Render, HimmelsjahrAlsListeUndKalender) {
  const std::string berlin = std::string("--dir ") + VELMORA_EXAMPLES + " --year 2026 ";
  const Lauf liste = Starte(berlin + "--himmel");
  EXPECT_EQ(liste.status, 0);
  // One event a line in the time scale of --time, summer time by default.
  EXPECT_NE(liste.aus.find("29.03.2026\t03:00\tBeginn der Sommerzeit\t"), std::string::npos);
  EXPECT_NE(liste.aus.find("10.01.2026\t09:42\tJupiter: Opposition\tHelligkeit −2,7 m\n"),
            std::string::npos);
  EXPECT_NE(Starte(berlin + "--himmel --time ut").aus.find("10.01.2026\t08:42\tJupiter: Opposition"),
            std::string::npos);

  // Written twice, the calendar keeps its UIDs.
  test::TempVerzeichnis ordner;
  const auto a = ordner / "a.ics", b = ordner / "b.ics";
  ASSERT_EQ(Starte(berlin + "--ics " + a.string()).status, 0);
  ASSERT_EQ(Starte(berlin + "--ics " + b.string()).status, 0);
  const auto uids = [](const std::filesystem::path& p) {
    return test::ShellAusfuehren("grep UID: " + p.string()).text;
  };
  EXPECT_GT(uids(a).size(), 1000u);
  EXPECT_EQ(uids(a), uids(b));

  // Without a year file: said once, then the events that do not depend on the site.
  const Lauf ohne = Starte("--dir " + ordner.Pfad().string() + " --year 2026 --himmel", true);
  EXPECT_EQ(ohne.status, 0);
  const auto hinweis = ohne.aus.find("Hinweis: ");
  ASSERT_NE(hinweis, std::string::npos) << ohne.aus;
  EXPECT_EQ(ohne.aus.find("Hinweis: ", hinweis + 1), std::string::npos);
  EXPECT_NE(ohne.aus.find("\tFrühlingsanfang\t"), std::string::npos);
}

}  // namespace
}  // namespace velmora
