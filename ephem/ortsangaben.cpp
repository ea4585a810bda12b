/*
 * Decides whether a site's name, height and coordinates are acceptable and words the German
 * refusal if not. OrtsnameLesen and HoeheLesen turn typed text into values, while StandortPruefen
 * checks a site that is already filled in. Both routes go through HoeheGueltig and FremdesZeichen,
 * so they accept the same heights and characters. The messages spell out the limits as text and
 * must change together with the constants.
 */
#include "ephem/ortsangaben.h"

#include <cmath>

#include "sky/text1252.h"
#include "ephem/zahltext.h"
#include "sky/winkel.h"
#include "sky/zahl.h"

namespace velmora::ephem {

// Both limits are allowed; NaN fails the comparisons and is refused.
bool HoeheGueltig(double meter) { return meter >= kHoeheMin && meter <= kHoeheMax; }

std::optional<std::string> FremdesZeichen(std::string_view name) {
  for (std::size_t i = 0; i < name.size();) {
    // One character: as many bytes as its UTF-8 lead byte says (a stray byte alone).
    const auto b = static_cast<unsigned char>(name[i]);
    // "ü" starts with 0xC3 and takes two bytes. A sequence cut off by the end of the name is
    // shortened to what remains, and the length is at least 1, so the loop ends.
    const std::size_t laenge = std::min<std::size_t>(b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1, name.size() - i);
    const std::string_view zeichen = name.substr(i, laenge);
    if (!Utf8ZuWindows1252(zeichen)) return std::string(zeichen);
    i += laenge;
  }
  return std::nullopt;
}

Ergebnis<std::string> OrtsnameLesen(std::string_view text) {
  // Trimming comes first so that a name of blanks alone counts as empty.
  const std::string name(OhneRand(text));
  if (name.empty()) return Fehler{"Bitte einen Namen für den Ort angeben."};
  if (const auto zeichen = FremdesZeichen(name))
    return Fehler{"Der Name enthält das Zeichen „" + *zeichen + "“, das die Jahresdatei nicht speichern kann."};
  return name;
}

Ergebnis<double> HoeheLesen(std::string_view text) {
  const auto hoehe = DezimalzahlLesen(text);
  if (!hoehe || !HoeheGueltig(*hoehe))
    return Fehler{"Die Höhe muss eine Zahl zwischen -500 und 9000 Metern sein: " + std::string(text)};
  return *hoehe;
}

Ergebnis<> StandortPruefen(const Standort& o) {
  // The negated comparison also refuses NaN, which a plain "greater than" would let through.
  if (!(std::fabs(o.Breite) <= WinkelGrenze(Achse::Breite)))
    return Fehler{"Die Breite muss zwischen -90 und 90 Grad liegen (Nord positiv): " + Kurz(o.Breite)};
  if (!(std::fabs(o.Laenge) <= WinkelGrenze(Achse::Laenge)))
    return Fehler{"Die Länge muss zwischen -180 und 180 Grad liegen (Ost positiv): " + Kurz(o.Laenge)};
  if (!HoeheGueltig(o.Hoehe))
    return Fehler{"Die Höhe muss zwischen -500 und 9000 Metern liegen: " + Kurz(o.Hoehe)};
  if (FremdesZeichen(o.Name))
    return Fehler{"Der Name enthält Zeichen, die es in Windows-1252 nicht gibt: " + o.Name};
  return {};
}

}  // namespace velmora::ephem
