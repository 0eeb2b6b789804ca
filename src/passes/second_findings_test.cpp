#include "passes/second_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/temp_stream.h"

namespace {

const char kSumWarning[] = "*** Warning: Sum of family, genus, and animal id/type values are < 0.\n";
const char kNoTerrain[] = "*** Warning: There is no liked terrain.\n";
const char kNoFoliage[] = "*** Warning: Animal needs foliage but there is no liked foliage.\n";
const char kNoRock[] = "*** Warning: Animal needs rocks but there is no liked rock.\n";

struct FindingCase {
  const char* note;
  std::string animal;
  const char* finding;
  bool printed;
};

void expectFindings(const FindingCase* begin, const FindingCase* end) {
  for (const FindingCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->note);
    const std::string out = checkOutput(c->animal);
    EXPECT_EQ(out.find(c->finding) != std::string::npos, c->printed) << out;
  }
}

// The four identity settings, each with an id of its own, and a pair for
// each that is given a value.
std::string identityPairs(const char* family, const char* genus, const char* nameId, const char* type) {
  std::string animal = "cFamily = 5300\ncGenus = 5400\ncNameID = 19001\nType = 77\n";
  const std::pair<const char*, const char*> pairs[] = {
      {"5300", family}, {"5400", genus}, {"19001", nameId}, {"77", type}};
  for (const auto& [id, value] : pairs) {
    if (value != nullptr) animal += std::string("v = ") + id + "\nv = " + value + "\n";
  }
  return animal;
}

// Every term counts with its own sign, and a term without a pair counts 0.
TEST(SecondFindings, IdentitySumAddsEachTermAndMissingOnesCountZero) {
  const FindingCase cases[] = {
      {"no identity pairs", identityPairs(nullptr, nullptr, nullptr, nullptr), kSumWarning, false},
      {"family alone below 0", identityPairs("-1", nullptr, nullptr, nullptr), kSumWarning, true},
      {"genus alone below 0", identityPairs(nullptr, "-1", nullptr, nullptr), kSumWarning, true},
      {"name id alone below 0", identityPairs(nullptr, nullptr, "-1", nullptr), kSumWarning, true},
      {"type alone below 0", identityPairs(nullptr, nullptr, nullptr, "-1"), kSumWarning, true},
      {"family makes up for the rest", identityPairs("3", "-1", "-1", "-1"), kSumWarning, false},
      {"genus makes up for the rest", identityPairs("-1", "3", "-1", "-1"), kSumWarning, false},
      {"name id makes up for the rest", identityPairs("-1", "-1", "3", "-1"), kSumWarning, false},
      {"type makes up for the rest", identityPairs("-1", "-1", "-1", "3"), kSumWarning, false},
      {"a sum of exactly 0 is not below 0", identityPairs("-7", "7", nullptr, nullptr), kSumWarning, false},
      // The first reading ends on half a pair; the second begins with none,
      // so its first line is an id (-5), not a value for the empty settings.
      {"the second reading starts without a half pair", "v = -5\nv = 1\n[cSuitableObjects]\nv = 7000\n", kSumWarning,
       false},
  };
  expectFindings(std::begin(cases), std::end(cases));
}

// The smallest liking, preference and score that count are 1.
TEST(SecondFindings, ValuesOfOneCount) {
  const FindingCase cases[] = {
      {"terrain liked 1", "[cCompatibleTerrain]\nv = 3\nv = 1\n", kNoTerrain, false},
      {"terrain liked 0", "[cCompatibleTerrain]\nv = 3\nv = 0\n", kNoTerrain, true},
      {"tree preference 1 without foliage", "cTreePref = 1\n", kNoFoliage, true},
      {"rock preference 1 without rocks", "cRockPref = 1\n", kNoRock, true},
      // Iceberg (KX) liked 1 scores 100 / 64 = 1.
      {"rock of score 1", "cRockPref = 1\n[cSuitableObjects]\nv = 9240\nv = 1\n", kNoRock, false},
      // Bush Willow Tree (footprint 4, no habitat): 42949673 * 100 wraps to 4, a score of 1.
      {"plant of score 1", "cTreePref = 1\n[cSuitableObjects]\nv = 7041\nv = 42949673\n", kNoFoliage, false},
  };
  expectFindings(std::begin(cases), std::end(cases));
}

}  // namespace
