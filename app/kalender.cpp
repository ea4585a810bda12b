/*
 * Builds an iCalendar text from the year's events with libical and writes it to a file.
 * KalenderText makes one VEVENT per event, with its UID and UTC times from the helpers above it,
 * and hangs it into the calendar component, which is then turned into text as a whole.
 * KalenderSpeichern opens the target before it builds the text and finishes the file only after
 * the write has succeeded.
 */
#include "app/kalender.h"

#include <libical/ical.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/himmelsjahr.h"
#include "platform/sichere_datei.h"

namespace velmora {

namespace {
// Freeing a component also frees the properties and components added to it, so the calendar's
// pointer is enough for the whole tree.
struct KomponenteFrei {
  void operator()(icalcomponent* k) const { icalcomponent_free(k); }
};
using Komponente = std::unique_ptr<icalcomponent, KomponenteFrei>;

// The Julian Date of 1 January 1970, 0:00 UT, where time_t counts from.
constexpr double kJdDerUnixZeit = 2440587.5;

// To the minute, as the lists show it.
icaltimetype Utc(double jdUt) {
  // Rounds in minutes before going to seconds: 0.0101 days after the start are 14.544 minutes, so
  // 15 minutes or 900 seconds.
  const auto sekunden = static_cast<std::time_t>(std::llround((jdUt - kJdDerUnixZeit) * 1440) * 60);
  return icaltime_from_timet_with_zone(sekunden, 0, icaltimezone_get_utc_timezone());
}

// FNV-1a, 64 bits: a short fingerprint that stays the same from run to run and machine to machine.
std::uint64_t Fingerabdruck(const std::string& text) {
  // The product wraps at 64 bits, which unsigned arithmetic defines. Reading the bytes as unsigned
  // keeps umlauts from hashing differently where char is signed.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string Uid(const ephem::Himmelsereignis& e, const std::string& ort) {
  // Only the day enters the UID, so a moment recalculated a few minutes off keeps it within the
  // same day. Julian days begin at noon, hence the half: 2460310.5, a midnight, gives 2460311.
  const auto tag = static_cast<long long>(std::floor(e.Ut + 0.5));  // the JDN of the UT date
  char text[64];
  // At most 20 characters for the day, 1 dash, 16 hex digits and 8 for the ending: 45, which fits.
  std::snprintf(text, sizeof text, "%lld-%016llx@velmora", tag,
                static_cast<unsigned long long>(Fingerabdruck(e.Ereignis + '\n' + ort)));
  return text;
}
}  // namespace

std::string KalenderText(const ephem::Himmelsjahr& jahr, std::time_t erstellt) {
  Komponente kalender(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                          icalproperty_new_prodid("-//Velmora//Himmelsjahr//DE"),
                                          icalproperty_new_calscale("GREGORIAN"), nullptr));
  const std::string ort = jahr.Ort ? OrtText(*jahr.Ort) : "";
  const icaltimetype stempel =
      icaltime_from_timet_with_zone(erstellt, 0, icaltimezone_get_utc_timezone());
  for (const ephem::Himmelsereignis& e : jahr.Ereignisse) {
    icalcomponent* termin = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(termin, icalproperty_new_uid(Uid(e, ort).c_str()));
    icalcomponent_add_property(termin, icalproperty_new_dtstamp(stempel));
    icalcomponent_add_property(termin, icalproperty_new_dtstart(Utc(e.Dauer ? e.Dauer->VonUt : e.Ut)));
    // An event without DTEND ends at the moment it starts.
    if (e.Dauer) icalcomponent_add_property(termin, icalproperty_new_dtend(Utc(e.Dauer->BisUt)));
    icalcomponent_add_property(termin, icalproperty_new_summary(e.Ereignis.c_str()));
    if (!e.Angaben.empty())
      icalcomponent_add_property(termin, icalproperty_new_description(e.Angaben.c_str()));
    if (!ort.empty()) icalcomponent_add_property(termin, icalproperty_new_location(ort.c_str()));
    icalcomponent_add_property(termin, icalproperty_new_categories(ephem::RubrikName(e.Art)));
    // Transparent entries do not mark the user's time as busy.
    icalcomponent_add_property(termin, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    // From here on the calendar owns `termin`.
    icalcomponent_add_component(kalender.get(), termin);
  }
  // The _r variant hands over a buffer that the caller has to free.
  const std::unique_ptr<char, decltype(&std::free)> text(
      icalcomponent_as_ical_string_r(kalender.get()), &std::free);
  return text ? std::string(text.get()) : std::string();
}

Ergebnis<> KalenderSpeichern(const ephem::Himmelsjahr& jahr, const std::filesystem::path& datei) {
  auto ziel = SichereDatei::Anlegen(datei, kKalenderBezeichnung, true);
  if (!ziel) return ziel.Grund();
  if (auto geschrieben = ziel->Schreiben(KalenderText(jahr, std::time(nullptr))); !geschrieben)
    return geschrieben;
  return ziel->Abschliessen();
}

}  // namespace velmora
