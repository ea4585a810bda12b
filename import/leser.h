// The section readers of the year file. Each reads its sections from the top of a Jahresdatei,
// which one year's readers share; the overloads with a path read the file for themselves.
// Faults for the user are appended to `fehler`, one "Fehler" box each. Every reader reports a
// section it needs that is missing, a day-by-day section with fewer rows than the year has days
// (keeping the rows), and a row dated outside the year of the file's name (then its tables stay
// empty; each reader of such a file says so in the same words).
#pragma once

#include <filesystem>
#include <string>

#include "import/jahresdatei.h"
#include "platform/fehler.h"
#include "sky/objekte.h"
#include "sky/tabellen.h"

namespace velmora {

inline constexpr const char* kDateiFehlt =
    "Ephemeris-Tool-Datei (_JJJJ.TXT) für dieses Jahr nicht gefunden oder in falschem Format";
inline constexpr const char* kFalschesFormat = "Ephemeris-Tool-Datei mit falschem Format!";

// "-SONNE-" into the sun table, with a copy of the last row after it. `ort` receives line 3 of
// the file (as UTF-8) once the file is valid and keeps its text otherwise. The one reader that
// reports a missing or invalid file.
void LiesDaemmerung(const Jahresdatei& datei, SonnenTabelle& sonne, std::string& ort,
                    Fehlerliste& fehler);
void LiesDaemmerung(const std::filesystem::path& datei, SonnenTabelle& sonne, std::string& ort,
                    Fehlerliste& fehler);

// "-MOND-" into the Moon table, arranged by night: a morning time moves to the row before, whose
// evening begins that night; trailing rows without a complete night are dropped.
void LiesMond(const Jahresdatei& datei, MondTabelle& mond, Fehlerliste& fehler);
void LiesMond(const std::filesystem::path& datei, MondTabelle& mond, Fehlerliste& fehler);

// The section of planet `planet` (its Marker; for a row without one only the emptying) into the
// planet table; with Merkmale::JupiterMonde also "-GRF-" and "-JMONDE-", which must follow its
// section in this order. Empties all three tables first; a missing file is not reported
// (LiesDaemmerung does).
void LiesPlanet(const Jahresdatei& datei, const Objektangabe& planet, Jahrestabellen& t,
                Fehlerliste& fehler);
void LiesPlanet(const std::filesystem::path& datei, const Objektangabe& planet, Jahrestabellen& t,
                Fehlerliste& fehler);

// The planet's section alone, as LiesPlanet reads it, into `zeilen` (for the overview's planets
// and the rows next to a year, app/randjahre.h): no "-GRF-" or "-JMONDE-", which they do not need.
void LiesPlanetzeilen(const Jahresdatei& datei, const Objektangabe& planet, PlanetTabelle& zeilen,
                      Fehlerliste& fehler);

}  // namespace velmora
