// The fields of an observing site and of the Great Red Spot as the user types them, each read
// into the value the settings keep, or refused with a German reason. The site dialog and the
// settings file share these rules; they are those of velmora-ephem's options.
#pragma once

#include <QString>
#include <string>

#include "platform/fehler.h"

namespace velmora {

// A site name: not empty, and every character one that Windows-1252 has (the year file's code).
Ergebnis<std::string> OrtsnameLesen(const QString& text);
// Latitude and longitude in degrees (north and east positive), as WinkelLesen reads them.
Ergebnis<double> BreiteLesen(const QString& text);
Ergebnis<double> LaengeLesen(const QString& text);
// Height in metres, -500 to 9000, with point or comma.
Ergebnis<double> HoeheLesen(const QString& text);

// The Great Red Spot as velmora-ephem's --grs LAENGE@JJJJ-MM-TT[+DRIFT] takes it, part by part,
// each returned in the form that option takes: System II longitude 0 to 360 ("26"), the date
// ("2022-11-01"), the drift in degrees a month within ±10 ("2.0", "-1.5").
Ergebnis<std::string> GrsLaengeLesen(const QString& text);
Ergebnis<std::string> GrsDatumLesen(const QString& text);
Ergebnis<std::string> GrsDriftLesen(const QString& text);

}  // namespace velmora
