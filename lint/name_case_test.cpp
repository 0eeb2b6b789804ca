#include "lint/name_case.h"

#include <gtest/gtest.h>

namespace {

TEST(NameCase, CapitalsOfEveryScriptFoldAsUnicodeFoldsThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"Red Panda.TXT", "red panda.txt"},
      {"\xc3\x89L\xc3\x89PHANT \xc3\x97 \xc3\x9f", "\xc3\xa9l\xc3\xa9phant \xc3\x97 \xc3\x9f"},  // É to é; × and ß stay
      {"\xc5\x81\xc3\x93"
       "D\xc5\xb9",
       "\xc5\x82\xc3\xb3"
       "d\xc5\xba"},                                               // ŁÓDŹ to łódź
      {"\xc5\xb8 \xc4\xb0", "\xc3\xbf \xc4\xb0"},                  // Ÿ to ÿ; İ, which folds to two characters, stays
      {"\xce\x91\xce\xa9 \xce\xa3", "\xce\xb1\xcf\x89 \xcf\x83"},  // ΑΩ Σ to αω σ
      {"\xcf\x82", "\xcf\x83"},                                    // the final sigma to σ
      {"\xd0\x96\xd0\x98\xd0\xa0\xd0\x90\xd0\xa4 \xd0\x81",
       "\xd0\xb6\xd0\xb8\xd1\x80\xd0\xb0\xd1\x84 \xd1\x91"},                     // ЖИРАФ Ё
      {"\xc7\x84\xc7\x85\xc6\x81\xc8\x98", "\xc7\x86\xc7\x86\xc9\x93\xc8\x99"},  // Latin Extended-B: ǄǅƁȘ to ǆǆɓș
      {"\xd4\xb1\xd5\x96", "\xd5\xa1\xd6\x86"},                                  // Armenian ԱՖ to աֆ
      {"\xe1\x82\xa0\xe1\xb2\x90", "\xe2\xb4\x80\xe1\x83\x90"},  // Georgian Ⴀ and Mtavruli Ა to ⴀ and ა
      {"\xea\xad\xb0", "\xe1\x8e\xa0"},                          // Cherokee's small ꭰ to its capital Ꭰ
      {"\xf0\x90\x90\x80", "\xf0\x90\x90\xa8"},                  // Deseret 𐐀 to 𐐨, four bytes each
      {"\xe2\x84\xaa \xe1\xba\x9e", "k \xc3\x9f"},               // the Kelvin sign to k, the capital ẞ to ß
      {"\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x90\xbb", "\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x90\xbb"},  // no case: kept
      {"caf\xc9 \xc3", "caf\xc9 \xc3"},  // Windows-1252 bytes, a cut character: kept
  };
  for (const auto& [name, folded] : cases) EXPECT_EQ(caseFolded(name), folded) << name;
}

}  // namespace
