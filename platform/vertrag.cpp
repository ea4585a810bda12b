/*
 * Prints the view by its length, as it need not be null-terminated, then aborts.
 */
#include "platform/vertrag.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

void Vertragsbruch(std::string_view was) {
  std::fprintf(stderr, "velmora: Programmfehler: %.*s\n", static_cast<int>(was.size()), was.data());
  std::abort();
}

}  // namespace velmora
