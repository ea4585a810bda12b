// Surfaces for the model in tests and benchmarks that show nothing: one that keeps the messages
// for the test to look at, and one under which any message fails the test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/oberflaeche.h"

namespace velmora::test {

struct StilleOberflaeche : Oberflaeche {
  std::vector<std::string> Meldungen;  // every message box's text, in order
  void Status(std::string_view) override {}
  void Meldung(std::string_view text, bool) override { Meldungen.emplace_back(text); }
  void JetztNeuzeichnen() override {}
  void WartenAusblenden() override {}
  // The messages one a line, as a failing expectation prints them best.
  std::string MeldungenText() const {
    std::string s;
    for (const std::string& m : Meldungen) (s += m) += '\n';
    return s;
  }
};

}  // namespace velmora::test
