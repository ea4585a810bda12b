/*
 * Turns INI text into a map from group and key to decoded value. One pass over the lines carries
 * the current group along; a key line is cut at its equals sign and the right-hand part goes
 * through Wert, which walks it byte by byte and passes numeric escapes on to Ziffern and Utf8.
 * Lines that fit no known form are dropped without a message. Reading from a file only loads the
 * bytes first and then takes the same path.
 */
#include "import/ini.h"

#include <cctype>

#include "import/dateiinhalt.h"

namespace velmora {
namespace {

bool Leer(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the caller's text. A '\r' is dropped only at the end, which is how
// CRLF files lose theirs.
std::string_view Getrimmt(std::string_view s) {
  while (!s.empty() && Leer(s.front())) s.remove_prefix(1);
  while (!s.empty() && (Leer(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A code point as UTF-8.
void Utf8(std::string& aus, unsigned long z) {
  if (z < 0x80) {
    aus += static_cast<char>(z);
  } else if (z < 0x800) {
    // Two bytes carry 5 and 6 bits: 0xE9 becomes 0xC3 0xA9.
    aus += static_cast<char>(0xC0 | z >> 6);
    aus += static_cast<char>(0x80 | (z & 0x3F));
  } else if (z < 0x10000) {
    aus += static_cast<char>(0xE0 | z >> 12);
    aus += static_cast<char>(0x80 | (z >> 6 & 0x3F));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    aus += static_cast<char>(0xF0 | (z >> 18 & 0x07));
    aus += static_cast<char>(0x80 | (z >> 12 & 0x3F));
    aus += static_cast<char>(0x80 | (z >> 6 & 0x3F));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  }
}

// The digits of base `basis` from `i` on, as a code point; `i` then stands behind them.
unsigned long Ziffern(std::string_view s, std::size_t& i, int basis) {
  unsigned long z = 0;
  for (; i < s.size(); ++i) {
    const int c = std::tolower(static_cast<unsigned char>(s[i]));
    // A character that is no digit of the base yields `basis` itself, so the one test below ends
    // the number for it and for an 8 in octal alike.
    const int ziffer = std::isdigit(c) ? c - '0' : (basis == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10 : basis;
    if (ziffer >= basis || z > 0x10FFFF) break;
    z = z * basis + ziffer;
  }
  return z;
}

// A value as QSettings writes it: quoted parts, escapes, list commas.
std::string Wert(std::string_view roh) {
  std::string aus;
  bool inAnfuehrung = false;
  // A length of `aus`: trimming stops there. For a , "b " the blank before the comma goes, while
  // the one inside the quotes stays.
  std::size_t geschuetzt = 0;  // what was quoted or escaped keeps its blanks
  for (std::size_t i = 0; i < roh.size();) {
    const char c = roh[i];
    if (c == '"') {
      inAnfuehrung = !inAnfuehrung;
      geschuetzt = aus.size();
      ++i;
    } else if (c == '\\' && i + 1 < roh.size()) {
      const char e = roh[i + 1];
      i += 2;
      switch (e) {
        case 'a': aus += '\a'; break;
        case 'b': aus += '\b'; break;
        case 'f': aus += '\f'; break;
        case 'n': aus += '\n'; break;
        case 'r': aus += '\r'; break;
        case 't': aus += '\t'; break;
        case 'v': aus += '\v'; break;
        case 'x': Utf8(aus, Ziffern(roh, i, 16)); break;
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7':
          // Back onto the first digit, which belongs to the number: \101 gives 65, "A".
          --i;
          Utf8(aus, Ziffern(roh, i, 8));
          break;
        default: aus += e;  // \" \\ \' \? and the rest stand for themselves
      }
      geschuetzt = aus.size();
    } else if (c == ',' && !inAnfuehrung) {
      while (aus.size() > geschuetzt && Leer(aus.back())) aus.pop_back();
      aus += ',';
      for (++i; i < roh.size() && Leer(roh[i]);) ++i;
    } else if (Leer(c) && !inAnfuehrung && aus.size() == geschuetzt && (aus.empty() || aus.back() == ',')) {
      ++i;  // blanks before a value or a list entry
    } else {
      aus += c;
      ++i;
    }
  }
  while (aus.size() > geschuetzt && Leer(aus.back())) aus.pop_back();
  // The doubled form must be tested first: "@@x" becomes "@x", whereas a single leading "@"
  // empties the value.
  if (aus.rfind("@@", 0) == 0) aus.erase(0, 1);
  else if (!aus.empty() && aus.front() == '@') aus.clear();  // a Qt type (@Variant(…)), not text
  return aus;
}

}  // namespace

Iniwerte IniZerlegen(std::string_view text) {
  Iniwerte werte;
  std::string gruppe;
  while (!text.empty()) {
    const std::size_t ende = text.find('\n');
    const std::string_view zeile = Getrimmt(text.substr(0, ende));
    text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
    if (zeile.empty() || zeile.front() == ';' || zeile.front() == '#') continue;
    if (zeile.front() == '[' && zeile.back() == ']') {
      gruppe = Getrimmt(zeile.substr(1, zeile.size() - 2));
      if (gruppe == "General") gruppe.clear();
      continue;
    }
    // Only the first '=' separates, so a=b=c gives key "a" and value "b=c".
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) continue;
    const std::string schluessel(Getrimmt(zeile.substr(0, gleich)));
    werte[gruppe.empty() ? schluessel : gruppe + '/' + schluessel] = Wert(Getrimmt(zeile.substr(gleich + 1)));
  }
  return werte;
}

Iniwerte IniLesen(const std::filesystem::path& datei) {
  const Dateiinhalt inhalt(datei);
  // The map holds its own strings, so it outlives `inhalt`, whose bytes the parser only views.
  return inhalt.Offen() ? IniZerlegen(inhalt.Text()) : Iniwerte{};
}

}  // namespace velmora
