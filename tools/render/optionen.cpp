/*
 * Turns the command line into a RenderOptionen value or a German refusal. Zerlegen splits the
 * arguments by the table kOptionen, which also feeds the help text through kProgramm;
 * OptionenLesen then walks the resulting name and value pairs in order and converts each one. The
 * first refused value ends the walk, and the rule that ties two options together is checked only
 * after the loop. An option needs both a row in the table and a branch in the loop: a row alone
 * would pass through the chain without effect.
 */
#include "tools/render/optionen.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/planetenmodell.h"
#include "import/felder.h"
#include "import/leser.h"
#include "charts/diagramm.h"
#include "sky/zeitraum.h"

namespace velmora {

namespace {

// The longest side of a PNG file drawn at --size: 8000 × 8000 pixels take 256 MB.
constexpr int kGroessteSeite = 8000;
// The --year row below holds only a pointer and a length into this text, so it must have static
// storage and live as long as the table.
constexpr auto kJahrText = JahresbereichText("das Jahr, ", " (Vorgabe: das laufende Jahr).");
// The limits written out in these texts (0-12, 1-4, 0 bis 80, 16x10 bis 8000x8000) are separate
// from the numbers checked in OptionenLesen; change both together. Rows with an empty second text
// are those whose branches never read a value.
constexpr Option kOptionen[] = {
    {"--dir", "DIR",
     "Ordner mit den Jahresdateien _JJJJ.txt und OBJEKTE.TXT. Ohne --dir wie im Fenster: OBJEKTE.TXT "
     "im aktuellen Ordner, das Jahr aus dem aktuellen Ordner oder dem Datenordner für den "
     "eingestellten Beobachtungsort, dort berechnet, wenn es fehlt."},
    {"--year", "JJJJ", {kJahrText.data(), kJahrText.size()}},
    {"--object", "NAME|0-9",
     "das Objekt: Erdmond (0), Merkur (1), Venus (2), Mars (3), Jupiter (4), Saturn (5), "
     "Uranus (6), Neptun (7), Pluto (8) oder alle Planeten (alle, 9); Vorgabe Erdmond."},
    {"--own", "NAME",
     "das eigene Objekt NAME aus dem Katalog OBJEKTE.TXT in DIR, ganz oder mit einem Teil des "
     "Namens, den nur dieses Objekt hat (z. B. \"m 42\"; Groß- und Kleinschreibung und Leerzeichen "
     "zählen nicht)."},
    {"--elements", "DATEI",
     "Bahnelemente im Kometen- oder Kleinplanetenformat des Minor Planet Center (mit --body)."},
    {"--body", "NAME",
     "der Komet oder Kleinplanet NAME aus der Datei von --elements als eigenes Objekt, ganz oder "
     "mit einem Teil des Namens, den nur dieser Körper hat, z. B. \"(1) Ceres\", ceres oder "
     "12p/pons (Groß- und Kleinschreibung und Leerzeichen zählen nicht)."},
    {"--month", "0-12", "der Monat der Sichtbarkeitskarte, 0 für das ganze Jahr (Vorgabe 0)."},
    {"--time", "mesz|mez|ut", "die Zeitskala (Vorgabe mesz)."},
    {"--trace", "", "gibt die Statustexte auf der Standardausgabe aus."},
    {"--dump", "sonne|mond|planet|grf|jmonde|beobachtung",
     "gibt die gelesene Tabelle als Text aus; beobachtung: je Nacht TT.MM.JJJJ, TAB, Beginn, TAB, "
     "Ende (Stunden MEZ, leer ohne Beobachtungszeit), TAB, Stunden, TAB, davon ohne Mond."},
    {"--min-hoehe", "GRAD", "die Mindesthöhe über dem Horizont, 0 bis 80 Grad (Vorgabe 0)."},
    {"--horizont", "DATEI", "das Horizontprofil des Orts: Zeilen „Azimut Höhe“ in Grad."},
    {"--mondfrei", "", "Sichtbarkeit nur, solange der Mond unter dem Horizont steht."},
    {"--achsen", "fest|angepasst",
     "die Wertachsen der Diagramme: fest (Vorgabe, gleich für alle Objekte) oder angepasst an die "
     "Werte des Jahres, in runden Schritten."},
    {"--events", "", "gibt die Ereignisse des Jahres aus, eines je Zeile: TT.MM.JJJJ, TAB, Ereignis, TAB, HH:MM mit MEZ, MESZ oder UT (in der Zeitskala von --time), TAB, Wert."},
    {"--himmel", "",
     "gibt die Himmelsereignisse des Jahres am Ort der Jahresdatei aus, eines je Zeile: "
     "TT.MM.JJJJ, TAB, HH:MM (in der Zeitskala von --time), TAB, Ereignis, TAB, Angaben."},
    {"--ics", "DATEI", "schreibt die Himmelsereignisse des Jahres als iCalendar-Datei."},
    {"--out", "DIR", "schreibt die sieben Diagramme als PNG-Dateien in DIR (legt DIR an)."},
    {"--scale", "1-4",
     "Vergrößerung der PNG-Dateien (Vorgabe 1: 832 × 507 Pixel, pixelgenau; 2 bis 4 kantengeglättet)."},
    {"--size", "BREITExHOEHE",
     "zeichnet die PNG-Dateien in dieser Größe (16x10 bis 8000x8000 Pixel), kantengeglättet."},
    {"--pdf", "DATEI", "schreibt die sieben Diagramme als Seiten einer PDF-Datei."},
    {"--svg", "DIR", "schreibt die sieben Diagramme als SVG-Dateien in DIR (legt DIR an)."},
};

// The exit codes listed at the end are the values main returns: 2 for refused arguments, 1 once
// Konsole has counted a message, otherwise 0.
constexpr Programmtext kProgramm{
    "velmora-render",
    "Zeichnet die Diagramme eines Jahres ohne Fenster, wie das Programm sie beim Start zeigt.",
    kOptionen,
    "  velmora-render --dir ~/sterne --year 2027 --object Jupiter --out bilder\n"
    "      die sieben Jupiter-Diagramme für 2027 als PNG-Dateien in den Ordner bilder\n"
    "  velmora-render --object=Mars --month 3 --pdf mars.pdf\n"
    "      die Mars-Diagramme, Sichtbarkeit im März, als PDF-Datei\n"
    "  velmora-render --elements BAHNELEMENTE.TXT --body 2P/Encke --year 2027 --events\n"
    "      die Ereignisse des Kometen Encke im Jahr 2027\n"
    "  velmora-render --dir ~/sterne --year 2026 --himmel --ics himmel2026.ics\n"
    "      die Himmelsereignisse 2026 am Ort der Jahresdatei, als Liste und als Kalender\n"
    "  velmora-render --object Jupiter --min-hoehe 20 --horizont horizont.txt --dump beobachtung\n"
    "      Jupiters Beobachtungszeit je Nacht, mindestens 20° hoch und über den Bäumen\n"
    "  velmora-render --dump jmonde\n"
    "      die Ereignisse der Jupitermonde des laufenden Jahres als Tabelle\n",
    "  0  alles geschrieben, keine Meldung\n"
    "  1  eine Meldung (Datei fehlt oder ist fehlerhaft, Ausgabe nicht schreibbar)\n"
    "  2  falscher Aufruf\n",
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of an umlaut can be where char is signed. It works byte by byte on its own copy, so the
// caller's text stays as typed for messages.
std::string Klein(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The range is compared before the cast to int, so a number too large for int is refused rather
// than cut down to one that fits. An empty text or a leading space is refused too, whatever
// GanzeZahl makes of it.
std::optional<int> ZahlIn(const std::string& text, int min, int max) {
  const auto z = GanzeZahl(text);
  if (!z || text.empty() || text[0] == ' ' || *z < min || *z > max) return std::nullopt;
  return static_cast<int>(*z);
}

// The objects --object names: the list's entries up to the overview (the own one comes with --own).
std::optional<Objekt> ObjektVon(const std::string& text) {
  // Numbers are tried first. One outside the range falls through to the name comparison, matches
  // nothing there and ends as nullopt.
  if (auto z = ZahlIn(text, kErsteNummer, kLetzteFesteNummer)) return ObjektVonNummer(*z);
  for (int i = kErsteNummer; i <= kLetzteFesteNummer; ++i)
    if (Klein(text) == Klein(Name(*ObjektVonNummer(i)))) return ObjektVonNummer(i);
  // The overview's short name.
  if (Klein(text) == "alle") return Objekt::Alle;
  return std::nullopt;
}

// Built from the same range of numbers that ObjektVon accepts, so the message and the check cannot
// drift apart.
std::string GueltigeObjekte() {
  std::string s = "gültig sind ";
  for (int i = kErsteNummer; i <= kLetzteFesteNummer; ++i)
    s += (i > kErsteNummer ? ", " : "") + std::string(Name(*ObjektVonNummer(i))) + " (" + std::to_string(i) + ")";
  return s + " oder alle; eigene Objekte mit --own";
}

// Why a whole number is refused: not a number at all, or outside its range.
std::string ZahlGrund(const std::string& text, int min, int max) {
  // These tests must mirror those in ZahlIn. Otherwise a text such as " 5" would be reported as
  // out of range although 5 lies within it.
  if (!GanzeZahl(text) || text.empty() || text[0] == ' ') return "keine ganze Zahl";
  return "liegt nicht zwischen " + std::to_string(min) + " und " + std::to_string(max);
}

}  // namespace

const Programmtext& RenderProgramm() { return kProgramm; }

Ergebnis<RenderOptionen> OptionenLesen(const std::vector<std::string>& argumente) {
  const auto angaben = Zerlegen(argumente, kOptionen);
  if (!angaben) return angaben.Grund();
  RenderOptionen o;
  for (const Angabe& angabe : *angaben) {
    // Named, not bound: clang 14 cannot capture structured bindings in the lambdas below.
    const std::string& name = angabe.Name;
    const std::string& wert = angabe.Wert;
    // Empty means accepted. A branch may store a value and still set a reason, since `o` is
    // discarded when the loop returns the refusal.
    std::string grund;
    // A whole number in [min, max] into `ziel`, or the reason in `grund`.
    const auto zahl = [&](auto& ziel, int min, int max) {
      // `ziel` is generic because Jahr is an optional<int> and the other targets are plain int. On
      // refusal it keeps its default.
      const auto z = ZahlIn(wert, min, max);
      if (z) ziel = *z;
      else grund = ZahlGrund(wert, min, max);
    };
    // Help does not end the loop: a wrong value later on the line still refuses the whole call.
    if (name == kHilfeOption.Name) {
      o.Hilfe = true;
    } else if (name == kVersionOption.Name) {
      o.Version = true;
    } else if (name == "--trace") {
      o.Trace = true;
    } else if (name == "--events") {
      o.Ereignisse = true;
    } else if (name == "--himmel") {
      o.Himmel = true;
    } else if (name == "--ics") {
      if (wert.empty()) grund = "leer";
      o.Kalender = wert;
    } else if (name == "--dir") {
      o.Verzeichnis = wert;
      // The flag is needed because Verzeichnis defaults to ".": main reads only that folder for an
      // explicit "--dir .", but searches as the window does when --dir is absent.
      o.VerzeichnisGegeben = true;
      if (wert.empty()) grund = "leer";
    } else if (name == "--year") {
      zahl(o.Jahr, kErstesJahr, kLetztesJahr);
    } else if (name == "--object") {
      const auto z = ObjektVon(wert);
      if (z) o.Objekt = *z;
      else grund = "kein Objekt; " + GueltigeObjekte();
    } else if (name == "--own") {
      if (wert.empty()) grund = "leer";
      // --object, --own and --body all write Objekt, so the last one given decides it.
      o.Objekt = Objekt::Eigenes;
      o.EigenerName = wert;
    } else if (name == "--elements") {
      if (wert.empty()) grund = "leer";
      o.Elemente = wert;
    } else if (name == "--body") {
      if (wert.empty()) grund = "leer";
      o.Objekt = Objekt::Eigenes;
      o.Koerper = wert;
    } else if (name == "--month") {
      zahl(o.Monat, 0, 12);
    } else if (name == "--time") {
      const std::string t = Klein(wert);
      if (t != "mesz" && t != "mez" && t != "ut") grund = "erlaubt sind mesz, mez und ut";
      o.Modus = t == "mez" ? Zeitskala::Mez : t == "ut" ? Zeitskala::Ut : Zeitskala::MezMesz;
    } else if (name == "--out") {
      if (wert.empty()) grund = "leer";
      o.Ausgabe = wert;
    } else if (name == "--scale") {
      zahl(o.Massstab, 1, kGroessterMassstab);
    } else if (name == "--size") {
      const auto x = wert.find_first_of("xX");
      const auto breite = ZahlIn(wert.substr(0, x), 16, kGroessteSeite);
      // Without an x the height must be refused explicitly: npos + 1 wraps to 0, and "800" would
      // be read as 800x800. For "1920x1170" x is 4, giving 1920 and 1170.
      const auto hoehe = x == std::string::npos ? std::nullopt : ZahlIn(wert.substr(x + 1), 10, kGroessteSeite);
      // Both sides are set or neither. main takes Breite > 0 as the sign to use this size instead
      // of Massstab.
      if (breite && hoehe) o.Breite = *breite, o.Hoehe = *hoehe;
      else grund = "erwartet BREITExHOEHE, z. B. 1920x1170, 16x10 bis 8000x8000";
    } else if (name == "--pdf") {
      if (wert.empty()) grund = "leer";
      o.Pdf = wert;
    } else if (name == "--svg") {
      if (wert.empty()) grund = "leer";
      o.Svg = wert;
    } else if (name == "--dump") {
      // Compared exactly, unlike --time and --achsen, because main passes the text on unchanged as
      // the table's name.
      if (wert != "sonne" && wert != "mond" && wert != "planet" && wert != "grf" && wert != "jmonde" &&
          wert != "beobachtung")
        grund = "erlaubt sind sonne, mond, planet, grf, jmonde und beobachtung";
      o.Dump = wert;
    } else if (name == "--min-hoehe") {
      zahl(o.MinHoehe, 0, 80);
    } else if (name == "--horizont") {
      if (wert.empty()) grund = "leer";
      o.Horizont = wert;
    } else if (name == "--mondfrei") {
      o.Mondfrei = true;
    } else if (name == "--achsen") {
      const std::string a = Klein(wert);
      if (a != "fest" && a != "angepasst") grund = "erlaubt sind fest und angepasst";
      o.AchsenAngepasst = a == "angepasst";
    }
    if (!grund.empty()) return FalscherWert(name, wert, grund);
  }
  // Checked after the loop so that the two options may come in either order. Empty values were
  // refused above, so empty here means not given: with --body alone, Elemente is empty and Koerper
  // is not, and the message asks for --elements.
  if (o.Elemente.empty() != o.Koerper.empty())
    return Fehler{o.Koerper.empty() ? "--elements braucht --body: welcher Körper der Datei?"
                                    : "--body braucht --elements: die Datei der Bahnelemente."};
  return o;
}

}  // namespace velmora
