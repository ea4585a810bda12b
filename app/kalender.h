// The sky's year as an iCalendar file (RFC 5545, written with libical): a VEVENT per event with
// the event as its summary, the details as its description, the site as its location and the
// kind as its category; times in UTC. Eclipses and occultations span their contacts, every
// other event stands at its moment. The UID of an event follows from the event, the site and
// the day of its moment, so a calendar that reads the file again updates instead of doubling.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "ephem/himmelsjahr.h"
#include "platform/fehler.h"

namespace velmora {

inline constexpr const char* kKalenderBezeichnung = "Die Kalenderdatei";

// The calendar's text, stamped (DTSTAMP) with the moment `erstellt`.
std::string KalenderText(const ephem::Himmelsjahr& jahr, std::time_t erstellt);

// The calendar stamped now, written through the safe writer.
Ergebnis<> KalenderSpeichern(const ephem::Himmelsjahr& jahr, const std::filesystem::path& datei);

}  // namespace velmora
