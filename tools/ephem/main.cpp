// velmora-ephem: writes the year file of the charts for any observing site.
#include <unistd.h>

#include <iostream>

#include "platform/abbruch.h"
#include "tools/ephem/programm.h"

int main(int argc, char** argv) {
  velmora::AbbruchSignaleAbfangen();
  return velmora::ephem::EphemAusfuehren(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                         ::isatty(STDERR_FILENO) != 0);
}
