// Vertragsbruch: what a broken precondition of our own code ends in, such as a table index out
// of its range. No file or user input can cause one (inputs are checked where they enter and
// become a Fehler there), so it is a fault of the program: it is named on standard error and
// the program aborts at once, in release builds too, rather than read or write outside its data.
#pragma once

#include <string_view>

namespace velmora {

[[noreturn]] void Vertragsbruch(std::string_view was);

}  // namespace velmora
