// Text output of velmora-render: one table of the year as TAB-separated rows.
#pragma once

#include <ostream>
#include <string_view>

#include "sky/tabellen.h"

namespace velmora {

// Rows 1..count of the table named sonne, mond, planet, grf or jmonde: the row number, the day
// number, then the columns; reals as %.6f with a decimal point whatever the locale.
void TabelleAusgeben(std::ostream& aus, const Jahrestabellen& t, std::string_view name);

}  // namespace velmora
