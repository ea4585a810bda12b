// The year file's fields as it writes them, read at once: the field up to its TAB, times "hh:mm"
// and numbers "-123.456". The conversions give exactly what the full ones of import/felder.h
// give for such a field, and nullopt for any other form, which the caller then reads the long
// way. Inline, since the readers call them for nearly every field of a year.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace velmora::schnell {

inline bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The length of the first field of `zeile`: the characters before its first TAB, or all. Eight
// characters are looked at at once where the byte order allows it: a field is a few characters
// long, and a call of memchr would cost more than the search.
inline std::size_t FeldLaenge(std::string_view zeile) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kEins = 0x0101010101010101u, kHoch = 0x8080808080808080u;
    for (; i + 8 <= zeile.size(); i += 8) {
      std::uint64_t wort;
      std::memcpy(&wort, zeile.data() + i, 8);
      wort ^= kEins * '\t';  // TABs become zero bytes
      // The lowest high bit set marks the first zero byte; borrows only run upwards from it.
      if (const std::uint64_t null = (wort - kEins) & ~wort & kHoch)
        return i + static_cast<std::size_t>(std::countr_zero(null)) / 8;
    }
  }
  while (i < zeile.size() && zeile[i] != '\t') ++i;
  return i;
}

// The number of the two characters at `von` (0-based) when both are digits, else -1: what
// GanzeZahl makes of such a pair.
inline int ZweiZiffern(std::string_view text, std::size_t von) {
  if (!IstZiffer(text[von]) || !IstZiffer(text[von + 1])) return -1;
  return (text[von] - '0') * 10 + (text[von + 1] - '0');
}

// ZeitFeld of a text whose characters 1–2 and 4–5 are digits (what follows them is not looked
// at). Blanks or control characters after them do not change the value, so the text need not be
// trimmed first.
inline std::optional<double> Uhrzeit(std::string_view text) {
  if (text.size() < 5) return std::nullopt;
  const int stunden = ZweiZiffern(text, 0), minuten = ZweiZiffern(text, 3);
  if (stunden < 0 || minuten < 0) return std::nullopt;
  return static_cast<double>(stunden) + static_cast<double>(minuten) * (1.0 / 60.0);
}

// The number in the usual form at the start of `text`, and in `laenge` its characters: an
// optional "-", digits, optionally a point and digits, at most 15 digits in all. For a text of
// just these characters it is the double of KommaZahl(PunktZuKomma(text)): the digits as a whole
// number and the power of ten are exact doubles, so one division rounds the quotient correctly,
// as from_chars rounds the text (Clinger's fast path).
inline std::optional<double> ZahlVorne(std::string_view text, std::size_t& laenge) {
  static constexpr double kZehnHoch[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr std::size_t kHoechstens = 15;
  const char* const anfang = text.data();
  const char* const ende = anfang + text.size();
  const char* p = anfang;
  const bool negativ = p != ende && *p == '-';
  if (negativ) ++p;
  unsigned long long ganz = 0;  // wraps on a long text, which is not taken anyway
  const char* const vorne = p;
  for (; p != ende && IstZiffer(*p); ++p) ganz = ganz * 10 + static_cast<unsigned>(*p - '0');
  std::size_t ziffern = static_cast<std::size_t>(p - vorne), nachkomma = 0;
  if (ziffern == 0) return std::nullopt;
  if (p != ende && *p == '.') {
    const char* const punkt = ++p;
    for (; p != ende && IstZiffer(*p); ++p) ganz = ganz * 10 + static_cast<unsigned>(*p - '0');
    nachkomma = static_cast<std::size_t>(p - punkt);
    if (nachkomma == 0) return std::nullopt;
    ziffern += nachkomma;
  }
  if (ziffern > kHoechstens) return std::nullopt;
  laenge = static_cast<std::size_t>(p - anfang);
  const double wert = static_cast<double>(ganz) / kZehnHoch[nachkomma];
  return negativ ? -wert : wert;
}

}  // namespace velmora::schnell
