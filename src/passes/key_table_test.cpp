#include "passes/key_table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Rule {
  std::string_view key;
  int number;
};

// Keys that differ only in the characters the slot hash looks at least.
constexpr Rule kRules[] = {
    {"cBuildingUseChance", 1}, {"cSickChance", 2}, {"cDeathChance", 3}, {"[1033]", 4},
    {"[cSuitableObjects]", 5}, {"cName", 6},       {"v", 7},            {"LCID", 8},
};
constexpr KeyTable kTable(kRules);
static_assert(kTable.placesEveryKey());

TEST(KeyTable, FindsWholeCaseSensitiveKeysOnly) {
  for (const Rule& rule : kRules) {
    const Rule* found = kTable.find(rule.key);
    ASSERT_NE(found, nullptr) << rule.key;
    EXPECT_EQ(found->number, rule.number);
  }
  for (std::string_view unknown : {"", "cname", "cName2", "cNam", "[1034]", "[1033]x", "V", "vv", "cDeathChancf"}) {
    EXPECT_EQ(kTable.find(unknown), nullptr) << unknown;
  }
}

}  // namespace
