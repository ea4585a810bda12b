// Text output of velmora-render: one table of the year as TAB-separated rows.
#pragma once

#include <ostream>
#include <string_view>

#include <vector>

#include "app/beobachtung.h"
#include "sky/tabellen.h"

namespace velmora {

// Rows 1..count of the table named sonne, mond, planet, grf or jmonde: the row number, the day
// number, then the columns; reals as %.6f with a decimal point whatever the locale.
void TabelleAusgeben(std::ostream& aus, const Jahrestabellen& t, std::string_view name);

// One line a night: `vorsatz`, the evening's date TT.MM.JJJJ, the first and last moment of the
// night at which the object is observable (hours MEZ, as %.6f, empty when never), the hours
// observable and, of those, the hours with the Moon below the horizon.
void BeobachtungAusgeben(std::ostream& aus, const std::vector<Beobachtungsnacht>& naechte,
                         std::string_view vorsatz = {});

}  // namespace velmora
