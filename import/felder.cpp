/*
 * Converts single text fields to numbers, clock times and day numbers, and trims control
 * characters from their ends. GanzeZahl is the base of the time and date readers, which cut fixed
 * character positions out with Teil and let it reject whatever is not a number. Bad input comes
 * back as std::nullopt, so callers decide how to report it. Only Datumsleser keeps state: the
 * month last read, which NeuerMonat replaces and the inline Datum in the header relies on.
 */
#include "import/felder.h"

#include <charconv>
#include <cmath>

#include "import/schnelle_felder.h"
#include "sky/tagesnummer.h"
#include "sky/zeitraum.h"

namespace velmora {

namespace {
using schnell::IstZiffer;

// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// control characters.
bool IstSteuerzeichen(char c) { return static_cast<unsigned char>(c) < 33; }

// Characters `von` (1-based) to `von + laenge − 1`, cut short at the end of the text.
std::string_view Teil(std::string_view text, std::size_t von, std::size_t laenge) {
  // substr throws when its start lies past the end. A short text yields an empty part instead,
  // which GanzeZahl rejects.
  if (von - 1 >= text.size()) return {};
  return text.substr(von - 1, laenge);
}
}  // namespace

std::string_view ErstesFeld(std::string_view zeile) {
  return zeile.substr(0, zeile.find('\t'));
}

std::string PunktZuKomma(std::string_view text) {
  std::string s(text);
  if (auto p = s.find('.'); p != std::string::npos) s[p] = ',';
  return s;
}

std::optional<long long> GanzeZahl(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  // At most 18 digits, leading zeros included, keep the value below 10^18, so the long long
  // arithmetic cannot overflow.
  if (i == text.size() || text.size() - i > 18) return std::nullopt;
  long long wert = 0;
  for (; i < text.size(); ++i) {
    if (!IstZiffer(text[i])) return std::nullopt;
    wert = wert * 10 + (text[i] - '0');
  }
  return negativ ? -wert : wert;
}

std::optional<double> KommaZahl(std::string_view text) {
  std::size_t a = 0, e = text.size();
  while (a < e && text[a] == ' ') ++a;
  while (e > a && text[e - 1] == ' ') --e;
  // Rebuilt for std::from_chars, which wants a point and takes no leading plus: "+1,5" becomes
  // "1.5".
  std::string s;
  s.reserve(e - a);
  std::size_t i = a;
  if (i < e && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') s += '-';
    ++i;
  }
  int ziffern = 0;
  for (; i < e && IstZiffer(text[i]); ++i, ++ziffern) s += text[i];
  if (i < e && text[i] == ',') {
    s += '.';
    for (++i; i < e && IstZiffer(text[i]); ++i, ++ziffern) s += text[i];
  }
  // Digits on one side of the comma are enough: ",5" and "5," pass, a lone "," does not.
  if (ziffern == 0) return std::nullopt;
  if (i < e && (text[i] == 'e' || text[i] == 'E')) {
    s += 'e';
    ++i;
    if (i < e && (text[i] == '+' || text[i] == '-')) s += text[i++];
    int exponent = 0;
    for (; i < e && IstZiffer(text[i]); ++i, ++exponent) s += text[i];
    if (exponent == 0) return std::nullopt;
  }
  if (i != e) return std::nullopt;
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), wert);
  if (fehler != std::errc{} || ende != s.data() + s.size() || !std::isfinite(wert))
    return std::nullopt;
  return wert;
}

std::optional<double> ZeitFeld(std::string_view text, double standard) {
  if (!text.empty() && text[0] == '-') return standard;
  if (text.substr(0, 4) == "None") return standard;
  const auto stunden = GanzeZahl(Teil(text, 1, 2));
  const auto minuten = GanzeZahl(Teil(text, 4, 2));
  if (!stunden || !minuten) return std::nullopt;
  // For example "06:45" gives 6 + 45/60 = 6.75.
  return static_cast<double>(*stunden) + static_cast<double>(*minuten) * (1.0 / 60.0);
}

std::optional<double> DatumFeld(std::string_view text) { return Datumsleser().Datum(text); }

std::optional<double> Datumsleser::NeuerMonat(std::string_view text) {
  const auto tag = GanzeZahl(Teil(text, 1, 2));
  const auto monat = GanzeZahl(Teil(text, 4, 2));
  const auto jahr = GanzeZahl(Teil(text, 7, 4));
  if (!tag || !monat || !jahr) return std::nullopt;
  if (*monat < 1 || *monat > 12 || *jahr < 1) return std::nullopt;
  // The cache changes only once month and year are known to be valid, and all four members change
  // together. A bad day found afterwards leaves a usable month behind.
  if (*monat != monat_ || *jahr != jahr_) {
    // A day the month does not have (31 February) is a fault of the file, not the 3rd of March.
    constexpr int kTage[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int j = static_cast<int>(*jahr), m = static_cast<int>(*monat);
    monat_ = m;
    jahr_ = j;
    tage_ = m == 2 && !IstSchaltjahr(j) ? 28 : kTage[m - 1];
    ersterTag_ = TagesNummerVon(1, m, j);
  }
  if (*tag < 1 || *tag > tage_) return std::nullopt;
  // Day numbers go on by one a day within a month, and every value is a whole double.
  return ersterTag_ + static_cast<double>(*tag - 1);
}

std::string_view OhneSteuerzeichenRechts(std::string_view text) {
  while (!text.empty() && IstSteuerzeichen(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view OhneSteuerzeichen(std::string_view text) {
  text = OhneSteuerzeichenRechts(text);
  while (!text.empty() && IstSteuerzeichen(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace velmora
