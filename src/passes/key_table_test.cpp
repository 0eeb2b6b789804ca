#include "passes/key_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Rule {
  std::string_view key;
  int number;
};

// Keys of the same length and keys of other lengths.
constexpr Rule kRules[] = {
    {"cBuildingUseChance", 1},
    {"cSickChance", 2},
    {"cDeathChance", 3},
    {"[1033]", 4},
    {"[cSuitableObjects]", 5},
    {"cName", 6},
    {"v", 7},
    {"LCID", 8},
};
constexpr KeyTable kTable(kRules);
static_assert(kTable.holdsEveryRule());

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

// Keys of many lengths, each found whole and only whole.
constexpr Rule kLengthRules[] = {
    {"v", 1},
    {"ab", 2},
    {"[x]", 3},
    {"LCID", 4},
    {"cTypes7", 7},
    {"cFamily8", 8},
    {"cFamily89", 9},
    {"cHabitatSize1234", 16},
    {"cHabitatSize12345", 17},
    {"cHappyReproduceThreshold", 24},
};
constexpr KeyTable kLengthTable(kLengthRules);
static_assert(kLengthTable.holdsEveryRule());

TEST(KeyTable, EveryCharacterOfAKeyCounts) {
  for (const Rule& rule : kLengthRules) {
    ASSERT_NE(kLengthTable.find(rule.key), nullptr) << rule.key;
    for (std::size_t i = 0; i < rule.key.size(); ++i) {
      std::string changed(rule.key);
      changed[i] = static_cast<char>(changed[i] ^ 0x20);
      EXPECT_EQ(kLengthTable.find(changed), nullptr) << changed;
      changed[i] = static_cast<char>(changed[i] ^ 0x20 ^ 0x01);
      EXPECT_EQ(kLengthTable.find(changed), nullptr) << changed;
    }
  }
}

// The passes hand a key as a view into its line, with the rest of the line
// after it and the blanks before it: only the key's own characters count.
TEST(KeyTable, ReadsOnlyTheKeysOwnCharacters) {
  for (const Rule& rule : kLengthRules) {
    const std::string line = " " + std::string(rule.key) + " = 5";
    const Rule* found = kLengthTable.find(std::string_view(line).substr(1, rule.key.size()));
    ASSERT_NE(found, nullptr) << line;
    EXPECT_EQ(found->number, rule.number);
  }
}

constexpr KeyOpenings kOpenings = [] {
  KeyOpenings openings(kRules);
  openings.add("ab");  // two characters: a pair of its own
  openings.addEveryKeyBeginning('#');
  return openings;
}();

// A line is passed over only when no key of the set can begin it: keys are
// tried as the NUL-ended texts a reader hands out.
TEST(KeyOpenings, PassesOverOnlyKeysNoneOfTheSetBegins) {
  for (const Rule& rule : kRules) {
    EXPECT_TRUE(kOpenings.mayBegin(std::string(rule.key).c_str())) << rule.key;
  }
  // After a key of one character comes the end of the key, whatever ends it;
  // after '#' any byte, the highest one too.
  for (const char* text :
       {"v", "v = 5", "v=5", "v\t5", "v;", "#", "#x", "# x", "#\xff", "cN", "LC", "[1", "ab", "ab=5"}) {
    EXPECT_TRUE(kOpenings.mayBegin(text)) << text;
  }
  // A key of two characters does not open its first character alone; the
  // highest pair is known too, as one that opens no key.
  for (const char* text : {"vv", "V", "w", "c", "cn", "cX", "Lc", "1033", "x#", "[x", "a", "a = 5", "\xff\xff"}) {
    EXPECT_FALSE(kOpenings.mayBegin(text)) << text;
  }
}

}  // namespace
