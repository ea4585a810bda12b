#include "import/bahnelemente_leser.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <optional>
#include <string>

#include "import/dateiinhalt.h"
#include "import/felder.h"
#include "import/zeilen_leser.h"
#include "sky/namenssuche.h"
#include "sky/tagesnummer.h"
#include "sky/text1252.h"

namespace velmora {

namespace {

// Columns `von` to `bis` (1-based, inclusive, as the MPC counts them) of a line that may be
// shorter, without blanks on either side.
std::string_view Spalten(std::string_view zeile, std::size_t von, std::size_t bis) {
  if (zeile.size() < von) return {};
  return OhneSteuerzeichen(zeile.substr(von - 1, bis - von + 1));
}

std::string Bereich(std::size_t von, std::size_t bis) {
  return "(Spalten " + std::to_string(von) + "–" + std::to_string(bis) + ")";
}

// A line's fields read one by one; the first fault is kept and ends the reading of the line.
class Zeile {
 public:
  explicit Zeile(std::string_view zeile) : zeile_(zeile) {}

  // A decimal number with a point within [min, max], or (min, max] when `ueberMin`.
  double Zahl(std::size_t von, std::size_t bis, const char* was, double min, double max,
              bool ueberMin = false) {
    const std::string_view text = Spalten(zeile_, von, bis);
    if (fehler_) return 0;
    if (text.empty()) {
      Fehlt(was, von, bis);
      return 0;
    }
    double wert = 0;
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
    const std::string vorne = std::string(was) + " „" + std::string(text) + "“ " + Bereich(von, bis);
    if (ec != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
      fehler_ = vorne + " ist keine Zahl";
    else if (ueberMin && wert <= min)
      fehler_ = vorne + " ist nicht größer als " + Kurz(min);
    else if (wert < min)
      fehler_ = vorne + " ist kleiner als " + Kurz(min);
    else if (wert > max)
      fehler_ = vorne + " ist größer als " + Kurz(max);
    return wert;
  }

  void Fehlt(const char* was, std::size_t von, std::size_t bis) {
    if (!fehler_) fehler_ = std::string(was) + " fehlt " + Bereich(von, bis);
  }
  void Falsch(std::string text) {
    if (!fehler_) fehler_ = std::move(text);
  }
  const std::optional<std::string>& Fehler() const { return fehler_; }
  std::string_view Text() const { return zeile_; }

 private:
  static std::string Kurz(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    return text;
  }

  std::string_view zeile_;
  std::optional<std::string> fehler_;
};

// Julian Date of 0 h TT on a calendar date with a fraction of a day.
double JulianischesDatum(int jahr, int monat, double tag) {
  return static_cast<double>(JdnVon(Kalendertag{1, monat, jahr})) - 0.5 + (tag - 1);
}

// Whether a date exists (the MPC writes the days of a month from 1 on).
bool GibtEs(int jahr, int monat, int tag) {
  if (monat < 1 || monat > 12 || tag < 1) return false;
  const Kalendertag k = KalendertagVonJdn(JdnVon(Kalendertag{tag, monat, jahr}));
  return k.Tag == tag && k.Monat == monat;
}

// Names are ASCII in the MPC's files; a hand-edited file may hold Windows-1252.
std::string NameAlsUtf8(std::string_view name) {
  return Utf8ZuWindows1252(name) ? std::string(name) : Windows1252ZuUtf8(name);
}

constexpr double kGrad = 360;

// The comet format: perihelion time, q, e, ω, Ω, i, epoch, H, G, designation and name.
Ergebnis<Bahnelemente> Kometenzeile(Zeile z) {
  Bahnelemente b;
  b.Art = Koerperart::Komet;
  const int jahr = static_cast<int>(z.Zahl(15, 18, "Das Jahr des Periheldurchgangs", 1000, 3000));
  const int monat = static_cast<int>(z.Zahl(20, 21, "Der Monat des Periheldurchgangs", 1, 12));
  const double tag = z.Zahl(23, 29, "Der Tag des Periheldurchgangs", 1, 32);
  if (!z.Fehler() && !GibtEs(jahr, monat, static_cast<int>(std::floor(tag))))
    z.Falsch("Den Periheldurchgang „" + std::string(Spalten(z.Text(), 15, 29)) + "“ " +
             Bereich(15, 29) + " gibt es nicht");
  b.Periheldurchgang = JulianischesDatum(jahr, monat, tag);
  b.Periheldistanz = z.Zahl(31, 39, "Die Periheldistanz", 0, 1e4, true);
  b.Exzentrizitaet = z.Zahl(42, 49, "Die Exzentrizität", 0, 100);
  b.Perihel = z.Zahl(52, 59, "Das Argument des Perihels", 0, kGrad);
  b.Knoten = z.Zahl(62, 69, "Die Länge des aufsteigenden Knotens", 0, kGrad);
  b.Neigung = z.Zahl(72, 79, "Die Neigung", 0, 180);
  // Without an epoch the elements hold for the perihelion passage.
  b.Epoche = b.Periheldurchgang;
  if (const std::string_view epoche = Spalten(z.Text(), 82, 89); !epoche.empty()) {
    const int ej = static_cast<int>(z.Zahl(82, 85, "Das Jahr der Epoche", 1000, 3000));
    const int em = static_cast<int>(z.Zahl(86, 87, "Der Monat der Epoche", 1, 12));
    const int et = static_cast<int>(z.Zahl(88, 89, "Der Tag der Epoche", 1, 31));
    if (!z.Fehler() && !GibtEs(ej, em, et))
      z.Falsch("Die Epoche „" + std::string(epoche) + "“ " + Bereich(82, 89) + " gibt es nicht");
    b.Epoche = JulianischesDatum(ej, em, et);
  }
  b.H = z.Zahl(92, 95, "Die absolute Helligkeit H", -30, 40);
  b.G = z.Zahl(97, 100, "Der Steigungsparameter G", -100, 100);
  b.Name = NameAlsUtf8(Spalten(z.Text(), 103, 158));
  if (b.Name.empty()) z.Fehlt("Die Bezeichnung", 103, 158);
  if (z.Fehler()) return Fehler{*z.Fehler()};
  return b;
}

// The packed epoch: the century as I, J or K (18, 19, 20), two digits of the year, the month and
// the day as 1–9 or A–V (10–31).
std::optional<Kalendertag> GepackteEpoche(std::string_view text) {
  if (text.size() != 5) return std::nullopt;
  const auto ziffer = [](char c) -> int {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'V') return c - 'A' + 10;
    return -1;
  };
  const int jh = text[0] == 'I' ? 18 : text[0] == 'J' ? 19 : text[0] == 'K' ? 20 : -1;
  if (jh < 0 || !std::isdigit(static_cast<unsigned char>(text[1])) ||
      !std::isdigit(static_cast<unsigned char>(text[2])))
    return std::nullopt;
  const Kalendertag k{ziffer(text[4]), ziffer(text[3]), jh * 100 + (text[1] - '0') * 10 + (text[2] - '0')};
  if (!GibtEs(k.Jahr, k.Monat, k.Tag)) return std::nullopt;
  return k;
}

// The minor-planet format: H, G, packed epoch, M, ω, Ω, i, e, n, a, readable designation.
Ergebnis<Bahnelemente> Kleinplanetenzeile(Zeile z) {
  Bahnelemente b;
  b.Art = Koerperart::Kleinplanet;
  b.H = z.Zahl(9, 13, "Die absolute Helligkeit H", -30, 40);
  b.G = z.Zahl(15, 19, "Der Steigungsparameter G", -2, 2);
  const std::string_view gepackt = Spalten(z.Text(), 21, 25);
  const auto epoche = GepackteEpoche(gepackt);
  if (!epoche)
    z.Falsch("Die gepackte Epoche „" + std::string(gepackt) + "“ " + Bereich(21, 25) +
             " ist kein Datum (erwartet z. B. K2555)");
  const double m = z.Zahl(27, 35, "Die mittlere Anomalie", 0, kGrad);
  b.Perihel = z.Zahl(38, 46, "Das Argument des Perihels", 0, kGrad);
  b.Knoten = z.Zahl(49, 57, "Die Länge des aufsteigenden Knotens", 0, kGrad);
  b.Neigung = z.Zahl(60, 68, "Die Neigung", 0, 180);
  b.Exzentrizitaet = z.Zahl(71, 79, "Die Exzentrizität", 0, 0.9999999);
  const double n = z.Zahl(81, 91, "Die mittlere tägliche Bewegung", 0, kGrad, true);
  const double a = z.Zahl(93, 103, "Die große Halbachse", 0, 1e6, true);
  b.Name = NameAlsUtf8(Spalten(z.Text(), 167, 194));
  if (b.Name.empty()) b.Name = NameAlsUtf8(Spalten(z.Text(), 1, 7));
  if (b.Name.empty()) z.Fehlt("Die Bezeichnung", 1, 7);
  if (z.Fehler()) return Fehler{*z.Fehler()};
  b.Epoche = JulianischesDatum(epoche->Jahr, epoche->Monat, epoche->Tag);
  // The nearest perihelion passage to the epoch: the anomaly taken within ±180°.
  b.Periheldurchgang = b.Epoche - (m > 180 ? m - kGrad : m) / n;
  b.Periheldistanz = a * (1 - b.Exzentrizitaet);
  return b;
}

bool Ziffern(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

Ergebnis<Bahnelemente> BahnelementeZeile(std::string_view zeile) {
  const std::string_view rohe = zeile.size() >= 18 ? zeile.substr(14, 4) : std::string_view{};
  if (Ziffern(rohe)) return Kometenzeile(Zeile(zeile));
  if (OhneSteuerzeichenRechts(zeile).size() < 103)
    return Fehler{"Die Zeile ist zu kurz für eine Bahn: sie endet vor Spalte 103 (erwartet "
                  "das Kometen- oder das Kleinplanetenformat des Minor Planet Center)"};
  return Kleinplanetenzeile(Zeile(zeile));
}

Elementliste BahnelementeLesen(std::string_view text, std::string_view dateiname) {
  Elementliste liste;
  ZeilenLeser leser(text);
  // MPCORB.DAT begins with a header that ends in a line of dashes.
  const bool mitKopf = text.find("\n-----") != std::string_view::npos || text.starts_with("-----");
  bool imKopf = mitKopf;
  while (!leser.Eof()) {
    const std::string_view zeile = leser.Lies();
    if (imKopf) {
      imKopf = !zeile.starts_with("-----");
      continue;
    }
    if (OhneSteuerzeichen(zeile).empty()) continue;
    auto koerper = BahnelementeZeile(zeile);
    if (koerper) liste.Koerper.push_back(std::move(*koerper));
    else
      liste.Fehler.push_back({std::string(dateiname) + ", Zeile " +
                              std::to_string(leser.Zeilennummer()) + ": " + koerper.Meldung() + "."});
  }
  return liste;
}

Ergebnis<Elementliste> BahnelementeLesen(const std::filesystem::path& datei) {
  const Dateiinhalt inhalt(datei);
  if (!inhalt.Offen())
    return Fehler{"Die Datei der Bahnelemente " + datei.string() + " kann nicht gelesen werden."};
  return BahnelementeLesen(inhalt.Text(), datei.string());
}

const Bahnelemente* KoerperSuchen(const std::vector<Bahnelemente>& liste, std::string_view name) {
  const std::string gesucht = Namensform(name);
  for (const Bahnelemente& b : liste)
    if (Namensform(b.Name) == gesucht) return &b;
  return nullptr;
}

}  // namespace velmora
