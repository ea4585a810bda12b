/*
 * Parses the text form of a Red Spot setting and extrapolates the longitude from the result. Both
 * public readers go through one parser, which answers any defect with nullopt: the reader of a
 * typed setting turns that into a German message quoting the input, the reader of a file's line
 * passes it on.
 */
#include "ephem/grs_text.h"

#include <cmath>
#include <optional>
#include <string>

#include "ephem/zahltext.h"
#include "ephem/zeit.h"

namespace velmora::ephem {

namespace {
constexpr double kMonat = 365.25 / 12;  // days

std::optional<GrsAngabe> Angabe(std::string_view text) {
  const auto at = text.find('@');
  // The date takes exactly ten characters after the '@'; a shorter text must go here, before datum
  // is cut out and indexed.
  if (at == std::string_view::npos || text.size() < at + 11) return std::nullopt;
  const auto laenge = ZahlIn(text.substr(0, at), 0, 360);
  const std::string_view datum = text.substr(at + 1, 10);
  const auto jahr = ZahlIn(datum.substr(0, 4), 1, 9999), monat = ZahlIn(datum.substr(5, 2), 1, 12),
             tag = ZahlIn(datum.substr(8, 2), 1, 31);
  if (!laenge || datum[4] != '-' || datum[7] != '-' || !jahr || !monat || !tag) return std::nullopt;
  const Kalendertag d{static_cast<int>(*tag), static_cast<int>(*monat), static_cast<int>(*jahr)};
  const long long jdn = JdnVon(d);
  // The range check lets day 31 pass in every month; a date that does not exist comes back changed
  // from its day number.
  const Kalendertag zurueck = KalendertagVonJdn(jdn);
  if (zurueck.Tag != d.Tag || zurueck.Monat != d.Monat) return std::nullopt;  // 31 April
  std::optional<double> drift = 0.0;
  const std::string_view rest = text.substr(at + 11);
  // A drift needs its sign, so other text straight after the date is refused.
  if (!rest.empty()) drift = rest[0] == '+' || rest[0] == '-' ? ZahlVon(rest) : std::nullopt;
  // The spot has drifted a few degrees a month at most; a larger figure is a typing error.
  if (!drift || std::fabs(*drift) > kGrsDriftGrenze) return std::nullopt;
  // Midnight at the start of the day: 2022-11-01 has day number 2459885 and epoch 2459884.5.
  return GrsAngabe{*laenge, static_cast<double>(jdn) - 0.5, *drift};
}
}  // namespace

double GrsLaenge(const GrsAngabe& grs, double jdUt) {
  return grs.Laenge + grs.DriftProMonat * (jdUt - grs.EpocheUt) / kMonat;
}

Ergebnis<GrsAngabe> GrsLesen(std::string_view text) {
  if (const auto angabe = Angabe(text)) return *angabe;
  return Fehler{"Die Angabe zum Großen Roten Fleck muss LAENGE@JJJJ-MM-TT[+DRIFT] lauten (Grad "
                "System II von 0 bis 360, Drift höchstens 10 Grad je Monat), z. B. " +
                std::string(kGrsVorgabe) + ": " + std::string(text)};
}

std::optional<GrsAngabe> GrsAusEinstellungszeile(std::string_view zeile) {
  constexpr std::string_view kMarke = " --grs ";
  // The setting is the last option of the line; a site name may hold anything before it.
  const auto p = zeile.rfind(kMarke);
  if (!zeile.starts_with("velmora-ephem ") || p == std::string_view::npos) return std::nullopt;
  std::string_view text = zeile.substr(p + kMarke.size());
  // With no further blank, find gives npos and substr keeps the whole rest.
  text = text.substr(0, text.find(' '));
  return Angabe(text);
}

}  // namespace velmora::ephem
