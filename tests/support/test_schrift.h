// The label font, loaded once per test or benchmark program.
#pragma once

#include <stdexcept>
#include <string>

#include "charts/schrift.h"

namespace velmora::test {

inline const Schrift& TestSchrift() {
  static const Schrift schrift = [] {
    auto s = Schrift::Laden();
    if (!s) throw std::runtime_error(s.Meldung());
    return std::move(*s);
  }();
  return schrift;
}

}  // namespace velmora::test
