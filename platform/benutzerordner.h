// The user's folders after the XDG base directory rule: where the program keeps its settings
// and the files it makes.
#pragma once

#include <filesystem>

namespace velmora {

// The folder in the environment variable `variable` when it holds an absolute path, otherwise
// `vorgabe` below the home folder ($HOME, "/" without it): the rule for an unset, empty or
// relative value. XdgOrdner("XDG_DATA_HOME", ".local/share").
std::filesystem::path XdgOrdner(const char* variable, const char* vorgabe);

}  // namespace velmora
