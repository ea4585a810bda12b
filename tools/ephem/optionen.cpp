/*
 * Turns the words of a velmora-ephem call into an EphemOptionen, or into an error with a German
 * text for the user. Zerlegen first splits the words into name and value pairs according to the
 * option table, which the help text shares. OptionenLesen then checks the values in the order
 * given and stops at the first bad one. Conditions that involve several options, such as the
 * required ones or a file name that must fit the year, are tested after that loop, once everything
 * has been read.
 */
#include "tools/ephem/optionen.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "ephem/ortsangaben.h"
#include "sky/grs_angabe.h"
#include "sky/winkel.h"
#include "sky/zahl.h"
#include "sky/zeitraum.h"

namespace velmora::ephem {

namespace {

// Has to stay at namespace scope: the table below keeps a pointer to these characters and a
// length, not a copy.
constexpr auto kJahrText = JahresbereichText("das Jahr, ", ".");
// A new entry also needs a branch in OptionenLesen, whose chain has no final else and would drop
// the value without a word. The trailing true marks the three options that OptionenLesen insists
// on. The height limits are written out here and again in the message for --height, so both texts
// must follow kHoeheMin and kHoeheMax.
constexpr Option kOptionen[] = {
    {"--year", "JJJJ", {kJahrText.data(), kJahrText.size()}, true},
    {"--lat", "GRAD",
     "die geographische Breite, Nord positiv: 52.52, 52,52, 52°31' N, S 33.9 …", true},
    {"--lon", "GRAD",
     "die geographische Länge, Ost positiv: 13.40, 13°24' O, 13.4E, W 3.2 …", true},
    {"--height", "M", "die Höhe über dem Meer in Metern, -500 bis 9000 (Vorgabe 0)."},
    {"--name", "TEXT", "der Name des Ortes für die Ortszeile der Datei (Zeichen von Windows-1252)."},
    {"--grs", "LAENGE@JJJJ-MM-TT[+DRIFT]",
     "Länge des Großen Roten Flecks (System II) an einem Tag und seine Drift in Grad je Monat "
     "(Vorgabe 26@2022-11-01+2.0; bitte aktuell angeben)."},
    {"--out", "DATEI", "die Datei, die geschrieben wird (Vorgabe _JJJJ.txt im aktuellen Ordner)."},
    {"--force", "", "ersetzt eine vorhandene Datei."},
};

constexpr Programmtext kProgramm{
    "velmora-ephem",
    "Berechnet die Jahresdatei _JJJJ.txt der Diagramme für einen beliebigen Beobachtungsort.",
    kOptionen,
    "  velmora-ephem --year 2027 --lat 52.52 --lon 13.40 --height 34 --name Berlin\n"
    "      schreibt _2027.txt für Berlin in den aktuellen Ordner\n"
    "  velmora-ephem --year=2027 --lat \"53°33' N\" --lon \"9°59' O\" --out ~/sterne/_2027.txt\n"
    "      Grad und Minuten mit Himmelsrichtung, die Datei in einen anderen Ordner\n"
    "  velmora-ephem --year 2027 --lat 48,14 --lon 11,58 --grs 60@2026-09-01+1.5 --force\n"
    "      mit aktueller Position des Großen Roten Flecks; ersetzt eine vorhandene Datei\n",
    "  0  die Datei ist geschrieben\n"
    "  1  nicht geschrieben: die Datei gibt es schon (ohne --force) oder sie ist nicht schreibbar\n"
    "  2  falscher Aufruf; nichts geschrieben\n",
};

// The year of a name of the form _JJJJ.txt, in any case.
std::optional<int> JahrImNamen(std::string_view name) {
  // The length test comes first because the fixed positions used below rely on it. In "_2027.txt"
  // the digits are at 1 to 4, the dot at 5 and the extension at 6 to 8.
  if (name.size() != 9 || name[0] != '_' || name[5] != '.') return std::nullopt;
  // The cast matters for names with umlauts: tolower is undefined for a negative char.
  for (std::size_t i = 0; i < 3; ++i)
    if (std::tolower(static_cast<unsigned char>(name[6 + i])) != "txt"[i]) return std::nullopt;
  int jahr = 0;
  const auto [ende, fehler] = std::from_chars(name.data() + 1, name.data() + 5, jahr);
  // from_chars stops at the first character that is no digit and still reports success.
  // "_20x7.txt" gives 20 with the end at the x, so the end has to be compared as well.
  if (fehler != std::errc{} || ende != name.data() + 5) return std::nullopt;
  return jahr;
}

// A number with a decimal point or comma within [min, max], or why not.
Ergebnis<double> Zahl(std::string_view text, double min, double max, std::string_view bereich) {
  const auto z = DezimalzahlLesen(text);
  if (!z) return Fehler{"keine Zahl"};
  // Both limits are allowed values. The caller supplies the message, as it alone knows the
  // quantity and its unit.
  if (*z < min || *z > max) return Fehler{std::string(bereich)};
  return *z;
}

}  // namespace

const Programmtext& EphemProgramm() { return kProgramm; }

Ergebnis<EphemOptionen> OptionenLesen(const std::vector<std::string>& argumente) {
  const auto angaben = Zerlegen(argumente, kOptionen);
  if (!angaben) return angaben.Grund();
  EphemOptionen o;
  // Kept apart from the result so that "not given" differs from 0, which is a valid latitude and
  // longitude.
  std::optional<double> jahr, breite, laenge;
  for (const Angabe& angabe : *angaben) {
    // Named, not bound: clang 14 cannot capture structured bindings in the lambdas below.
    const std::string& name = angabe.Name;
    const std::string& wert = angabe.Wert;
    if (name == kHilfeOption.Name) {
      o.Hilfe = true;
    } else if (name == kVersionOption.Name) {
      o.Version = true;
    } else if (name == "--force") {
      o.Ueberschreiben = true;
    } else if (name == "--year") {
      const auto z = Zahl(wert, kErstesJahr, kLetztesJahr,
                          "das Jahr liegt nicht zwischen " + std::to_string(kErstesJahr) + " und " +
                              std::to_string(kLetztesJahr));
      if (!z) return FalscherWert(name, wert, z.Meldung());
      // Zahl accepts fractions, so 2027.5 passes the range test and is refused here, while 2027,0
      // counts as 2027.
      if (*z != std::floor(*z)) return FalscherWert(name, wert, "keine ganze Zahl");
      jahr = *z;
    } else if (name == "--lat" || name == "--lon") {
      // The axis tells WinkelLesen which kind of angle to expect; the same test then picks the
      // variable that receives it.
      const auto w = WinkelLesen(wert, name == "--lat" ? Achse::Breite : Achse::Laenge);
      if (!w) return FalscherWert(name, wert, w.Meldung());
      (name == "--lat" ? breite : laenge) = *w;
    } else if (name == "--height") {
      const auto z = Zahl(wert, kHoeheMin, kHoeheMax, "die Höhe liegt nicht zwischen -500 und 9000 Metern");
      if (!z) return FalscherWert(name, wert, z.Meldung());
      o.Angaben.Ort.Hoehe = *z;
    } else if (name == "--name") {
      if (FremdesZeichen(wert))
        return FalscherWert(name, wert, "enthält Zeichen, die es in Windows-1252 nicht gibt");
      o.Angaben.Ort.Name = wert;
    } else if (name == "--grs") {
      // The library's own text names no option; here the user typed --grs.
      const auto grs = GrsLesen(wert);
      if (!grs)
        return FalscherWert(name, wert,
                            "erwartet LAENGE@JJJJ-MM-TT[+DRIFT] (Grad System II von 0 bis 360, "
                            "Drift höchstens 10 Grad je Monat), z. B. " + GrsText(kGrsVorgabe));
      o.Angaben.Grs = *grs;
    } else if (name == "--out") {
      // An empty path is reserved to mean that --out was not given, which selects the default name
      // further down.
      if (wert.empty()) return FalscherWert(name, wert, "leer");
      o.Ausgabe = wert;
    }
  }
  // Must precede the test for required options, or --help alone would be refused. Since the loop
  // has already run, a bad value beside --help is still reported.
  if (o.Hilfe || o.Version) return o;
  if (!jahr || !breite || !laenge)
    return Fehler{"--year, --lat und --lon müssen angegeben werden."};
  // The cast loses nothing, as only whole years within the range get this far.
  o.Angaben.Jahr = static_cast<int>(*jahr);
  o.Angaben.Ort.Breite = *breite;
  o.Angaben.Ort.Laenge = *laenge;
  // For 2027 this gives "_2027.txt", which always agrees with the check below. That check looks at
  // the last path component only: with --year 2027, "x/_2026.txt" is refused, while "berlin.txt"
  // names no year and passes.
  if (o.Ausgabe.empty()) o.Ausgabe = "_" + std::to_string(o.Angaben.Jahr) + ".txt";
  // A file named for another year would be read as that year's and draw nonsense.
  if (const auto genannt = JahrImNamen(o.Ausgabe.filename().string());
      genannt && *genannt != o.Angaben.Jahr)
    return Fehler{"Die Ausgabedatei " + o.Ausgabe.filename().string() + " ist nach dem Jahr " +
                  std::to_string(*genannt) + " benannt, berechnet wird aber " +
                  std::to_string(o.Angaben.Jahr) + "."};
  return o;
}

}  // namespace velmora::ephem
