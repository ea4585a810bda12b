#include "png/huffman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

// Sum of 2^-length over the coded symbols, in units of 2^-maxLaenge: a complete code fills 1.
std::uint64_t Kraft(const std::vector<std::uint8_t>& laengen, int maxLaenge) {
  std::uint64_t summe = 0;
  for (const std::uint8_t l : laengen)
    if (l > 0) summe += std::uint64_t{1} << (maxLaenge - l);
  return summe;
}

TEST(Huffman, LaengenBleibenImRahmenUndDerCodeIstVollstaendig) {
  std::vector<std::uint32_t> fibonacci = {1, 1};  // the frequencies of the deepest trees
  while (fibonacci.size() < 30) fibonacci.push_back(fibonacci[fibonacci.size() - 1] + fibonacci[fibonacci.size() - 2]);
  const struct {
    std::vector<std::uint32_t> haeufigkeit;
    int maxLaenge;
  } faelle[] = {{fibonacci, 15},
                {std::vector<std::uint32_t>(fibonacci.begin(), fibonacci.begin() + 19), 7},
                {{0, 0, 5, 0}, 15},             // one symbol: a second one gets a code
                {{0, 0, 0}, 15},                // none
                {{7, 7, 7, 7, 0, 7}, 15}};      // balanced
  for (const auto& f : faelle) {
    const auto laengen = CodeLaengen(f.haeufigkeit, f.maxLaenge);
    ASSERT_EQ(laengen.size(), f.haeufigkeit.size());
    EXPECT_LE(*std::max_element(laengen.begin(), laengen.end()), f.maxLaenge);
    EXPECT_EQ(Kraft(laengen, f.maxLaenge), std::uint64_t{1} << f.maxLaenge);
    for (std::size_t i = 0; i < laengen.size(); ++i)
      EXPECT_TRUE(f.haeufigkeit[i] == 0 || laengen[i] > 0) << i;
  }
  EXPECT_EQ(CodeLaengen(std::vector<std::uint32_t>{0, 0, 5, 0}, 15)[2], 1);
  EXPECT_EQ(CodeLaengen(std::vector<std::uint32_t>{8, 4, 2, 1, 1}, 15),
            (std::vector<std::uint8_t>{1, 2, 3, 4, 4}));
}

// The example of RFC 1951, 3.2.2; codes come reversed, first bit lowest.
TEST(Huffman, KanonischeCodesWieImRfc) {
  const std::vector<std::uint8_t> laengen = {3, 3, 3, 3, 3, 2, 4, 4};
  const std::vector<std::uint32_t> codes = {0b010, 0b011, 0b100, 0b101, 0b110, 0b00, 0b1110, 0b1111};
  const auto ist = KanonischeCodes(laengen);
  for (std::size_t i = 0; i < laengen.size(); ++i) EXPECT_EQ(ist[i], Umgedreht(codes[i], laengen[i])) << i;
  EXPECT_EQ(Umgedreht(0b0011, 4), 0b1100u);
}

}  // namespace
}  // namespace velmora
