#include "sky/namenssuche.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

// How many letters must at least be inserted, removed or replaced in `gesucht` to turn it into
// some part of `name` (Sellers' variant of the Levenshtein distance: the part may start and end
// anywhere, so that a slip in "Cerse" is measured against "ceres", not against "(1) ceres").
std::size_t Abstand(std::string_view gesucht, std::string_view name) {
  std::vector<std::size_t> zeile(name.size() + 1, 0);
  for (std::size_t i = 1; i <= gesucht.size(); ++i) {
    std::size_t diagonal = zeile[0];
    zeile[0] = i;
    for (std::size_t j = 1; j <= name.size(); ++j) {
      const std::size_t oben = zeile[j];
      zeile[j] = std::min({oben + 1, zeile[j - 1] + 1, diagonal + (gesucht[i - 1] == name[j - 1] ? 0 : 1)});
      diagonal = oben;
    }
  }
  return *std::min_element(zeile.begin(), zeile.end());
}

constexpr std::size_t kHoechstensGenannt = 10;

}  // namespace

std::string Namensform(std::string_view text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

Namenstreffer NamenSuchen(const std::vector<std::string_view>& namen, std::string_view gesucht) {
  const std::string teil = Namensform(gesucht);
  Namenstreffer t;
  std::vector<std::string> kompakt;
  kompakt.reserve(namen.size());
  for (std::string_view n : namen) kompakt.push_back(Namensform(n));
  for (std::size_t i = 0; i < kompakt.size(); ++i)
    if (kompakt[i] == teil) return {i, {}, {}};
  if (!teil.empty())
    for (std::size_t i = 0; i < kompakt.size(); ++i)
      if (kompakt[i].find(teil) != std::string::npos) t.Kandidaten.push_back(i);
  if (t.Kandidaten.size() == 1) return {t.Kandidaten.front(), {}, {}};
  if (t.Kandidaten.empty() && !kompakt.empty()) {
    std::size_t bester = 0, kleinster = Abstand(teil, kompakt[0]);
    for (std::size_t i = 1; i < kompakt.size(); ++i)
      if (const std::size_t a = Abstand(teil, kompakt[i]); a < kleinster) bester = i, kleinster = a;
    // A name more letters away than half of what was typed would be a guess, not a slip.
    if (kleinster <= teil.size() / 2) t.Naechster = bester;
  }
  return t;
}

std::string NichtEindeutig(const Namenstreffer& t, const std::vector<std::string_view>& namen,
                           std::string_view gesucht, std::string_view was, std::string_view wo) {
  const std::string name = "„" + std::string(gesucht) + "“";
  if (!t.Kandidaten.empty()) {
    std::string s = name + " passt " + std::string(wo) + " auf mehrere Einträge: ";
    for (std::size_t k = 0; k < t.Kandidaten.size() && k < kHoechstensGenannt; ++k)
      s += (k > 0 ? ", „" : "„") + std::string(namen[t.Kandidaten[k]]) + "“";
    if (t.Kandidaten.size() > kHoechstensGenannt)
      s += " und " + std::to_string(t.Kandidaten.size() - kHoechstensGenannt) + " weitere";
    return s + ". Bitte genauer angeben.";
  }
  std::string s = std::string(was) + " " + name + " steht nicht " + std::string(wo) + ".";
  if (t.Naechster) s += " Gemeint: „" + std::string(namen[*t.Naechster]) + "“?";
  return s;
}

}  // namespace velmora
