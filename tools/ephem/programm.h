// velmora-ephem as a function, so that tests can run it: reads the arguments, computes the year
// and writes the file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora::ephem {

// Exit status: 0 written (or help shown); 1 not written because the file exists (without --force) or cannot be
// written; 2 refused arguments. --help and --version write to `ausgabe`; messages, and the
// line that says what was written, go to `meldungen`; with `fortschritt` a progress line is kept
// up to date there too.
int EphemAusfuehren(const std::vector<std::string>& argumente, std::ostream& ausgabe,
                    std::ostream& meldungen, bool fortschritt);

}  // namespace velmora::ephem
