/*
 * Writes a year's computed data as one tab-separated text. Three header lines come first, then a
 * section for each body, the -GRF- section and the -JMONDE- section, each with a marker, a title
 * line, its rows and an empty line. The small formatters turn single values into fields, and Text
 * gathers the lines. Fields are placed by order alone, so titles and rows must change together.
 */
#include "ephem/dateitext.h"

#include <charconv>
#include <cmath>

#include "ephem/jmonde.h"
#include "ephem/zeit.h"
#include "sky/textformen.h"

namespace velmora::ephem {

namespace {
constexpr const char* kZeilenende = "\r\n";
constexpr char kGradzeichen = '\xB0';  // "°" in Windows-1252

// A number with a fixed count of decimals and a decimal point; never "-0.0".
std::string Zahl(double wert, int stellen) {
  const double faktor = std::pow(10.0, stellen);
  double gerundet = std::round(wert * faktor) / faktor;
  // Rounding -0.04 to one decimal gives -0.0, which compares equal to 0 and is replaced by plain
  // zero.
  if (gerundet == 0) gerundet = 0;
  char puffer[64];
  const auto [ende, fehler] =
      std::to_chars(puffer, puffer + sizeof puffer, gerundet, std::chars_format::fixed, stellen);
  return fehler == std::errc{} ? std::string(puffer, ende) : std::string("0");
}

std::string ZweiStellen(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Zeit(const Uhrzeit& u) { return u ? UhrzeitDerMinute(*u) : "-"; }

// Degrees and arcminutes of a latitude or longitude, with the letter of its side.
std::string Winkel(double grad, char positiv, char negativ) {
  // Rounded to whole arcminutes before the split, so minutes never show as 60: 9.9999° gives 600
  // and prints as 10°00'.
  const long long bogenminuten = std::llround(std::fabs(grad) * 60);
  return std::to_string(bogenminuten / 60) + kGradzeichen + ZweiStellen(bogenminuten % 60) + "' " +
         (grad < 0 ? negativ : positiv);
}

const char* Spaltentitel(Koerper k) {
  switch (k) {
    case Koerper::Sonne:
      return "Datum\tAufgang\tUntergang\tBuergerl.B\tBuergerl.E\tNaut.B\tNaut.E\tAstr.B\tAstr.E";
    case Koerper::Mond:
      return "Datum\tAufgang\tUntergang\tBeleuchtet\tDurchm\tHelligk\tElong\tAbstand";
    default:
      return "Datum\tAufgang\tMeridian\tUntergang\tHelligk\tDurchm\tElong\tBeleuchtet\tAbstand";
  }
}

// The day's numbers: the Moon's distance in km, a planet's in AU.
std::string Werte(Koerper k, const Erscheinung& e) {
  // The order follows the tail of the body's title line in Spaltentitel; the Moon has its lit
  // fraction first, the planets their magnitude.
  if (k == Koerper::Mond)
    return Zahl(e.Beleuchtet, 3) + "\t" + Zahl(e.Durchmesser, 1) + "\t" + Zahl(e.Helligkeit, 2) +
           "\t" + Zahl(e.Elongation, 1) + "\t" + Zahl(e.Abstand * kKmProAe, 0);
  return Zahl(e.Helligkeit, 2) + "\t" + Zahl(e.Durchmesser, 2) + "\t" + Zahl(e.Elongation, 1) +
         "\t" + Zahl(e.Beleuchtet, 3) + "\t" + Zahl(e.Abstand, 4);
}

class Text {
 public:
  void Zeile(std::string_view z) { (text_ += z) += kZeilenende; }
  void Abschnitt(std::string_view marker, std::string_view titel) {
    Zeile(marker);
    Zeile(titel);
  }
  std::string Ergebnis() && { return std::move(text_); }

 private:
  std::string text_;
};
}  // namespace

// The name is copied byte for byte, so it must already be in the encoding of the degree sign. An
// empty name leaves no leading space.
std::string Ortszeile(const Standort& ort, std::string_view name1252) {
  std::string zeile(name1252);
  if (!zeile.empty()) zeile += " ";
  return zeile + "(" + Winkel(ort.Breite, 'N', 'S') + ", " + Winkel(ort.Laenge, 'O', 'W') + ", " +
         std::to_string(std::llround(ort.Hoehe)) + " m)";
}

std::string Jahresdateitext(const Jahresdaten& daten, std::string_view einstellungen,
                            std::string_view ortszeile) {
  Text t;
  t.Zeile("V4");
  t.Zeile(einstellungen);
  t.Zeile(ortszeile);
  // The body's index also selects its rows in daten.Tage, so both must keep the same order.
  for (int i = 0; i <= Index(Koerper::Pluto); ++i) {
    const auto k = static_cast<Koerper>(i);
    t.Abschnitt(Marker(k), Spaltentitel(k));
    for (const Tageszeile& z : daten.Tage[static_cast<std::size_t>(i)]) {
      std::string zeile = DatumText(KalendertagVonJdn(z.Jdn));
      for (const Uhrzeit& u : z.Zeiten) zeile += "\t" + Zeit(u);
      // A day without values ends after its times, leaving the row shorter than the title line.
      if (z.Werte) zeile += "\t" + Werte(k, *z.Werte);
      t.Zeile(zeile);
    }
    t.Zeile("");
  }
  t.Abschnitt("-GRF-", "Datum\tDurchgang1\tDurchgang2");
  for (const GrfZeile& g : daten.Grf) {
    std::string zeile = DatumText(KalendertagVonJdn(g.Jdn));
    for (int minute : g.Durchgaenge) zeile += "\t" + UhrzeitDerMinute(minute);
    t.Zeile(zeile);
  }
  t.Zeile("");
  t.Abschnitt("-JMONDE-", "Datum\tBeginn\tMond\tArt\tName\tEnde");
  // The moon's number is written counting from 1, while the name table counts from 0; a number of
  // 0 would read before its start.
  for (const JMondZeile& e : daten.JMonde)
    t.Zeile(DatumText(KalendertagVonJdn(e.Jdn)) + "\t" + Zeit(e.Beginn) + "\t" + std::to_string(e.Mond) + "\t" +
            e.Art + "\t" + kMondNamen[e.Mond - 1] + "\t" + Zeit(e.Ende));
  t.Zeile("");
  return std::move(t).Ergebnis();
}

}  // namespace velmora::ephem
