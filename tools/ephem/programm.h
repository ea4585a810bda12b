// velmora-ephem as a function, so that tests can run it: reads the arguments, computes the year
// and writes the file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::ephem {

// Exit status: 0 written; 1 not written because the file exists (without --force) or cannot be
// written; 2 refused arguments. Messages go to `meldungen`; with `fortschritt` a progress line
// is kept up to date there too.
int EphemAusfuehren(const std::vector<std::string>& argumente, std::ostream& meldungen,
                    bool fortschritt);

}  // namespace velmora::ephem
