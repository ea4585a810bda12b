#include "png/huffman.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// Unlimited Huffman code lengths for frequencies of which at least two are nonzero.
std::vector<std::uint8_t> HuffmanLaengen(const std::vector<std::uint64_t>& haeufigkeit) {
  std::vector<std::size_t> blaetter;
  for (std::size_t i = 0; i < haeufigkeit.size(); ++i)
    if (haeufigkeit[i] > 0) blaetter.push_back(i);
  std::stable_sort(blaetter.begin(), blaetter.end(),
                   [&](std::size_t a, std::size_t b) { return haeufigkeit[a] < haeufigkeit[b]; });
  // Leaves sorted by weight, then the inner nodes, which arise in order of weight too: the two
  // lightest of both queues are always at their fronts.
  const std::size_t n = blaetter.size();
  std::vector<std::uint64_t> gewicht(2 * n - 1);
  std::vector<std::size_t> eltern(2 * n - 1, 0);
  for (std::size_t i = 0; i < n; ++i) gewicht[i] = haeufigkeit[blaetter[i]];
  std::size_t blatt = 0, innen = n;
  const auto leichtester = [&](std::size_t ende) {
    if (blatt < n && (innen == ende || gewicht[blatt] <= gewicht[innen])) return blatt++;
    return innen++;
  };
  for (std::size_t neu = n; neu < 2 * n - 1; ++neu) {
    const std::size_t a = leichtester(neu), b = leichtester(neu);
    gewicht[neu] = gewicht[a] + gewicht[b];
    eltern[a] = eltern[b] = neu;
  }
  // Parents stand behind their children, so depths follow from the root backwards.
  std::vector<std::uint8_t> tiefe(2 * n - 1, 0);
  for (std::size_t i = 2 * n - 2; i-- > 0;) tiefe[i] = static_cast<std::uint8_t>(tiefe[eltern[i]] + 1);
  std::vector<std::uint8_t> laengen(haeufigkeit.size(), 0);
  for (std::size_t i = 0; i < n; ++i) laengen[blaetter[i]] = tiefe[i];
  return laengen;
}

}  // namespace

std::vector<std::uint8_t> CodeLaengen(std::span<const std::uint32_t> haeufigkeit, int maxLaenge) {
  std::vector<std::uint64_t> h(haeufigkeit.begin(), haeufigkeit.end());
  auto benutzt = std::count_if(h.begin(), h.end(), [](std::uint64_t x) { return x > 0; });
  for (std::size_t i = 0; benutzt < 2 && i < h.size(); ++i)
    if (h[i] == 0) h[i] = 1, ++benutzt;
  // Too deep a tree comes from very uneven frequencies: halving them evens them out, and at
  // equal frequencies the tree is balanced.
  for (;;) {
    auto laengen = HuffmanLaengen(h);
    if (*std::max_element(laengen.begin(), laengen.end()) <= maxLaenge) return laengen;
    for (auto& x : h)
      if (x > 0) x = (x + 1) / 2;
  }
}

std::vector<std::uint16_t> KanonischeCodes(std::span<const std::uint8_t> laengen) {
  std::array<std::uint32_t, 16> anzahl{};
  for (const std::uint8_t l : laengen) ++anzahl[l];
  anzahl[0] = 0;
  std::array<std::uint32_t, 16> naechster{};
  for (int bits = 1; bits < 16; ++bits) naechster[bits] = (naechster[bits - 1] + anzahl[bits - 1]) << 1;
  std::vector<std::uint16_t> codes(laengen.size(), 0);
  for (std::size_t i = 0; i < laengen.size(); ++i)
    if (laengen[i] > 0) codes[i] = static_cast<std::uint16_t>(Umgedreht(naechster[laengen[i]]++, laengen[i]));
  return codes;
}

}  // namespace velmora
