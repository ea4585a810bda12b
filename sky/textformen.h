// The German text forms of dates, clock times and numbers, for everything the program shows or
// writes: the read-out, the event list, the dialogs and the year file.
#pragma once

#include <string>

#include "sky/tagesnummer.h"

namespace velmora {

// "TT.MM.JJJJ": of a date, and of the day a day number (or any moment of it) falls on.
std::string DatumText(const Kalendertag& tag);
std::string DatumText(double datum);

// "HH:MM" of a minute of the day (0..1439).
std::string UhrzeitDerMinute(int minute);
// "HH:MM" of the fraction of a day number, to the nearest minute (a day's last half minute reads
// "00:00"; AufMinute first gives it the next day's date).
std::string UhrzeitText(double datum);
// An instant (day number with the day's fraction) rounded to the minute, so that a time that
// rounds up to midnight names the next day.
double AufMinute(double datum);

// `wert` with `stellen` decimals as German texts write it: a decimal comma and a true minus sign
// ("−2,41"); no sign for a value that rounds to zero.
std::string ZahlText(double wert, int stellen);

}  // namespace velmora
