// The German names of Jupiter's four great satellites, as the year file and the read-out write
// them.
#pragma once

namespace velmora {

// By moon 1..4 − 1: Io, Europa, Ganymed, Kallisto.
inline constexpr const char* kMondNamen[] = {"Io", "Europa", "Ganymed", "Kallisto"};

}  // namespace velmora
