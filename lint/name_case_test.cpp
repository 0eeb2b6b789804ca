#include "lint/name_case.h"

#include <gtest/gtest.h>

namespace {

TEST(NameCase, CapitalsOfLatinGreekAndCyrillicBecomeSmall) {
  const std::pair<std::string, std::string> cases[] = {
      {"Red Panda.TXT", "red panda.txt"},
      {"\xc3\x89L\xc3\x89PHANT \xc3\x97 \xc3\x9f", "\xc3\xa9l\xc3\xa9phant \xc3\x97 \xc3\x9f"},  // É to é; × and ß stay
      {"\xc5\x81\xc3\x93"
       "D\xc5\xb9",
       "\xc5\x82\xc3\xb3"
       "d\xc5\xba"},                                               // ŁÓDŹ to łódź
      {"\xc5\xb8 \xc4\xb0", "\xc3\xbf \xc4\xb0"},                  // Ÿ to ÿ; İ stays
      {"\xce\x91\xce\xa9 \xce\xa3", "\xce\xb1\xcf\x89 \xcf\x83"},  // ΑΩ Σ to αω σ
      {"\xd0\x96\xd0\x98\xd0\xa0\xd0\x90\xd0\xa4 \xd0\x81",
       "\xd0\xb6\xd0\xb8\xd1\x80\xd0\xb0\xd1\x84 \xd1\x91"},                                       // ЖИРАФ Ё
      {"\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x90\xbb", "\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x90\xbb"},  // other scripts stay
      {"caf\xc9 \xc3", "caf\xc9 \xc3"},  // Windows-1252 bytes, a cut character: kept
  };
  for (const auto& [name, lower] : cases) EXPECT_EQ(lowerCaseName(name), lower) << name;
}

}  // namespace
