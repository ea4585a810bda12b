/*
 * Turns the text forms of a GrsAngabe into values and back, whole or part by part. Both ways of
 * reading share DezimalzahlLesen, DatumLesen and the same range checks, so the limits are the same
 * in either form. Writing goes through GrsTeilText for each part, and GrsText joins the parts.
 */
#include "sky/grs_angabe.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "sky/tagesnummer.h"
#include "sky/zahl.h"

namespace velmora {

namespace {

// The shortest decimal that reads back as `wert`, never in exponent form.
std::string Dezimaltext(double wert) {
  char puffer[64];
  // Negative zero is written as plain 0: GrsText puts a plus before it, since −0.0 < 0 is false,
  // and would otherwise give "+-0.0".
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert == 0 ? 0.0 : wert,
                                            std::chars_format::fixed);
  // A value too long for the buffer, such as 1e100 with its 101 digits, gives an empty string.
  return std::string(puffer, fehler == std::errc{} ? ende : puffer);
}

// Comparisons with not-a-number are false, so here and in DriftGueltig it is refused like a figure
// out of range.
bool LaengeGueltig(double laenge) { return laenge >= 0 && laenge <= 360; }
bool DriftGueltig(double drift) { return std::fabs(drift) <= kGrsDriftGrenze; }
bool DatumGueltig(int jahr, int monat, int tag) {
  if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
  // The length of the month is the distance between two firsts; for December this relies on
  // TagesNummerVon taking month 13 as the next January.
  return tag <= TagesNummerVon(1, monat + 1, jahr) - TagesNummerVon(1, monat, jahr);
}

// JJJJ-MM-TT, digits only, into `grs`.
bool DatumLesen(std::string_view text, GrsAngabe& grs) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  const auto zahl = [&](std::size_t von, std::size_t laenge, int& ziel) {
    int wert = 0;
    for (char c : text.substr(von, laenge)) {
      if (c < '0' || c > '9') return false;
      wert = wert * 10 + (c - '0');
    }
    ziel = wert;
    return true;
  };
  int jahr = 0, monat = 0, tag = 0;
  if (!zahl(0, 4, jahr) || !zahl(5, 2, monat) || !zahl(8, 2, tag) || !DatumGueltig(jahr, monat, tag)) return false;
  // Written only once all three numbers have passed, so a refused date leaves grs untouched, as
  // GrsTeilLesen promises.
  grs.Jahr = jahr, grs.Monat = monat, grs.Tag = tag;
  return true;
}

bool Gueltig(const GrsAngabe& g) {
  return LaengeGueltig(g.Laenge) && DatumGueltig(g.Jahr, g.Monat, g.Tag) && DriftGueltig(g.DriftProMonat);
}

Fehler Abgelehnt(std::string_view text) {
  return Fehler{"Die Angabe zum Großen Roten Fleck muss LAENGE@JJJJ-MM-TT[+DRIFT] lauten (Grad "
                "System II von 0 bis 360, Drift höchstens 10 Grad je Monat), z. B. " +
                GrsText(kGrsVorgabe) + ": " + std::string(text)};
}

}  // namespace

std::string GrsText(const GrsAngabe& grs) {
  return GrsTeilText(GrsTeil::Laenge, grs) + "@" + GrsTeilText(GrsTeil::Datum, grs) +
         (grs.DriftProMonat < 0 ? "" : "+") + GrsTeilText(GrsTeil::Drift, grs);
}

Ergebnis<GrsAngabe> GrsLesen(std::string_view text) {
  GrsAngabe grs;
  const auto at = text.find('@');
  if (at == std::string_view::npos || text.size() < at + 11) return Abgelehnt(text);
  const auto laenge = DezimalzahlLesen(text.substr(0, at));
  if (!laenge || !DatumLesen(text.substr(at + 1, 10), grs)) return Abgelehnt(text);
  grs.Laenge = *laenge;
  grs.DriftProMonat = 0;
  if (const std::string_view rest = text.substr(at + 11); !rest.empty()) {
    // The sign is required: without this check "26@2022-11-015" would pass as 1 November with a
    // drift of 5.
    const auto drift = rest[0] == '+' || rest[0] == '-' ? DezimalzahlLesen(rest) : std::nullopt;
    if (!drift) return Abgelehnt(text);
    grs.DriftProMonat = *drift;
  }
  if (!Gueltig(grs)) return Abgelehnt(text);
  return grs;
}

Ergebnis<> GrsPruefen(const GrsAngabe& grs) {
  if (!Gueltig(grs)) return Abgelehnt(GrsText(grs));
  return {};
}

std::string GrsTeilText(GrsTeil teil, const GrsAngabe& grs) {
  switch (teil) {
    case GrsTeil::Laenge: return Dezimaltext(grs.Laenge);
    case GrsTeil::Datum: {
      char puffer[16];
      // snprintf stops at 15 characters, so an absurd year that GrsPruefen quotes in its refusal
      // comes out cut short, not past the buffer.
      std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d", grs.Jahr, grs.Monat, grs.Tag);
      return puffer;
    }
    case GrsTeil::Drift: break;
  }
  // Always with a decimal, so that the default reads as observers write it: 2.0.
  std::string drift = Dezimaltext(grs.DriftProMonat);
  if (drift.find('.') == std::string::npos) drift += ".0";
  return drift;
}

Ergebnis<> GrsTeilLesen(GrsTeil teil, std::string_view text, GrsAngabe& grs) {
  switch (teil) {
    case GrsTeil::Laenge: {
      const auto laenge = DezimalzahlLesen(text);
      if (!laenge || !LaengeGueltig(*laenge))
        return Fehler{"Die Länge des GRF muss zwischen 0 und 360 Grad (System II) liegen: " + std::string(text)};
      grs.Laenge = *laenge;
      return {};
    }
    case GrsTeil::Datum:
      // DatumLesen wants exactly ten characters, hence OhneRand first.
      if (!DatumLesen(OhneRand(text), grs))
        return Fehler{"Das Datum des GRF muss ein Tag in der Form JJJJ-MM-TT sein: " + std::string(text)};
      return {};
    case GrsTeil::Drift: break;
  }
  const auto drift = DezimalzahlLesen(text);
  if (!drift || !DriftGueltig(*drift))
    return Fehler{"Die Drift des GRF muss zwischen -10 und 10 Grad je Monat liegen: " + std::string(text)};
  grs.DriftProMonat = *drift;
  return {};
}

}  // namespace velmora
