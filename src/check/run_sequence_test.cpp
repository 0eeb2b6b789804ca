#include "check/run_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "findings/finding_log.h"
#include "passes/line_roles.h"
#include "support/temp_stream.h"

// Every allocation through operator new in this test program is counted, so a
// test can show that a whole run of the checker allocates nothing.
namespace {
std::atomic<long> newCalls{0};
}  // namespace

void* operator new(std::size_t size) {
  ++newCalls;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The standard library asks for some memory without exceptions (a stable
// sort's scratch); it must come from the same place as the rest.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++newCalls;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const char kBusyAnimal[] =
    "cBashStrength = 5\ncFamily = 5300\ncHabitat = 9402\ncAnimalDensity = 20\ncNumberAnimalsMin = 2\n"
    "cTreePref = 40\ncRockPref = 20\ncElevationPref = 10\ncName = Busy Beast\ncSickChance = 200\n"
    "[cCompatibleTerrain]\nv = 0\nv = 60\nv = 3\nv = 40\nv=1\n"
    "[cSuitableObjects]\nv = 9402\nv = 30\nv = 7011\nv = 50\nv = 9206\nv = 20\nv = 8100\nv = 5\nv = 6062\nv = 1\n";

// A sink of fixed room that keeps the report's first bytes and counts what
// it is told, allocating nothing itself.
class FixedSink : public CheckSink {
 public:
  explicit FixedSink(bool wantsFindings) : wantsFindings_(wantsFindings) {}
  bool wantsFindings() const override { return wantsFindings_; }
  void report(std::string_view bytes) override {
    const std::size_t n = std::min(bytes.size(), text_.size() - size_);
    std::memcpy(text_.data() + size_, bytes.data(), n);
    size_ += n;
  }
  void evidence(Evidence, std::int32_t) override { ++told; }
  void finding(const Finding&) override { ++told; }
  void nameNear(FindingId, std::int32_t) override { ++told; }
  void fix(const FixOffer&) override { ++told; }
  std::string_view text() const { return {text_.data(), size_}; }
  int told = 0;

 private:
  bool wantsFindings_;
  std::array<char, 8192> text_{};
  std::size_t size_ = 0;
};

// The core allocates nothing, whether it tells findings or only writes the
// report; the sink decides what its findings cost.
TEST(RunSequence, WholeRunAllocatesNothing) {
  const std::string_view description = "A busy beast.\n\nIt is busy.\n";
  for (const bool wantsFindings : {false, true}) {
    SCOPED_TRACE(wantsFindings ? "with findings" : "report only");
    FixedSink sink(wantsFindings);
    const long before = newCalls.load();
    runCheck({kBusyAnimal, description, true}, sink);
    EXPECT_EQ(newCalls.load() - before, 0);
    EXPECT_NE(sink.text().find("Preferred shelter: Rock Cave."), std::string::npos);
    EXPECT_EQ(sink.told > 0, wantsFindings);
  }
}

// What a front end reads of each line beside the check allocates nothing either.
TEST(RunSequence, ReadingTheRolesOfLinesAllocatesNothing) {
  const long before = newCalls.load();
  LineRoles roles(kBusyAnimal);
  LineReading reading;
  int pairs = 0;
  while (roles.next(reading)) pairs += reading.role == LineRole::PairId ? 1 : 0;
  EXPECT_EQ(newCalls.load() - before, 0);
  EXPECT_EQ(pairs, 7);
}

TEST(RunSequence, EmptyFileRunsEveryStep) {
  const std::string out = checkOutput("");
  EXPECT_EQ(out.substr(0, 1), "\n");
  EXPECT_NE(out.find("***** Error: There is no cBashStrength setting."), std::string::npos);
  EXPECT_NE(out.find("*** Warning: cPrefIconID has no setting."), std::string::npos);
  EXPECT_NE(out.find(" description:\n"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 20), "and using no rocks.\n");
}

// Eight-digit settings everywhere: every product and sum leaves the 32-bit
// range and must wrap, never overflow (the sanitizer build aborts on that).
TEST(RunSequence, EightDigitSettingsWrapEverywhere) {
  std::string animal =
      "cAnimalDensity = 99999999\ncNumberAnimalsMin = 99999999\ncHabitat = 9400\n"
      "cTreePref = 99999999\ncRockPref = 99999999\ncElevationPref = 99999999\n"
      "cFastRate = 99999999\ncMediumRate = -9999999\ncSlowRate = 99999999\n"
      "cFamily = 99999999\ncGenus = 99999998\nType = 99999997\ncNameID = 99999996\n"
      "cOffspring = 99999999\ncReproductionChance = -9999999\ncKeeperFoodType = 99999999\n"
      "[cCompatibleTerrain]\n";
  for (int i = 0; i < 40; ++i) animal += "v = " + std::to_string(i % 17) + "\nv = 99999999\n";
  animal += "[cSuitableObjects]\n";
  for (int id = 9400; id <= 9414; ++id) animal += "v = " + std::to_string(id) + "\nv = 99999999\n";
  for (const char* id : {"7000", "7011", "7427", "9205", "9206", "9200", "9240", "8100", "6062", "99999999", "99999998",
                         "99999997", "99999996", "-9999999"}) {
    animal += std::string("v = ") + id + "\nv = 99999999\n";
  }
  CheckRecord record;
  const std::string out = checkOutput(record, animal);
  EXPECT_NE(out.find("A suitable exhibit for 99999999 of this animal has"), std::string::npos);
  EXPECT_EQ(record.pairs.familyPairValue, 99999999);
  EXPECT_EQ(record.exhibit.exhibitSquares, static_cast<std::int32_t>(99999999u * 99999999u));
}

// A huge exhibit with ordinary likings, so that the scores stay positive and
// the plant, rock and elevation counts are computed from wrapped products,
// in each form of the rock line.
TEST(RunSequence, HugeExhibitWrapsThePlantRockAndElevationCounts) {
  const std::string settings =
      "cAnimalDensity = 99999999\ncNumberAnimalsMin = 2\ncTreePref = 99999999\ncRockPref = 99999999\n"
      "cElevationPref = 99999999\n[cCompatibleTerrain]\nv = 0\nv = 60\nv = 3\nv = 40\n[cSuitableObjects]\n"
      "v = 7006\nv = 50\n";
  const char* rockPairs[] = {
      "v = 9200\nv = 50\nv = 9206\nv = 5\n",  // a large rock ahead of a small one
      "v = 9200\nv = 50\n",                   // large rocks only
      "v = 9206\nv = 50\n",                   // the best rock is the best small rock
  };
  for (const char* rocks : rockPairs) {
    SCOPED_TRACE(rocks);
    const std::string out = checkOutput(settings + rocks);
    EXPECT_NE(out.find("using "), std::string::npos);
    EXPECT_NE(out.find("most liked plant\n"), std::string::npos);
    EXPECT_NE(out.find("most liked rock.\n"), std::string::npos);
    EXPECT_NE(out.find("nonadjacent squares should be elevated."), std::string::npos);
  }
}

// Keeping the findings changes nothing in the report.
TEST(RunSequence, LoggedFindingsLeaveTheReportAsItIs) {
  FindingLog log(FindingLog::kEveryFinding, true);
  runCheck({kBusyAnimal, {}, false}, log);
  EXPECT_EQ(log.reportText, checkOutput(kBusyAnimal));
  EXPECT_GT(log.findings.size(), 3u);
  EXPECT_TRUE(log.listsAll());
}

// A log that lists only some findings keeps the first ones and still counts
// every finding, as a log that lists them all does.
TEST(RunSequence, LogListingFewerCountsEveryFinding) {
  FindingLog few(2);
  runCheck({kBusyAnimal, {}, false}, few);
  FindingLog all;
  runCheck({kBusyAnimal, {}, false}, all);
  ASSERT_EQ(few.findings.size(), 2u);
  EXPECT_FALSE(few.listsAll());
  EXPECT_EQ(few.made, all.made);
  EXPECT_EQ(all.made[0] + all.made[1] + all.made[2], all.findings.size());
  EXPECT_GT(all.made[1], 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(few.findings[i].id, all.findings[i].id);
    EXPECT_EQ(few.findings[i].reportStart, all.findings[i].reportStart);
  }
}

// The record of one run is used again by the next: nothing the first file
// left may show in the second report.
TEST(RunSequence, RecordUsedAgainGivesTheReportOfAFreshOne) {
  const char* laterFiles[] = {
      "",
      "cAnimalDensity = 5\n[cCompatibleTerrain]\nv = 2\nv = 100\n",
      "cName = Lynx\n[cSuitableObjects]\nv = 7000\nv = 5\nv = 9206\n",
      "cPrefIconID = 6100\ncFamily = 5300\n",
  };
  for (const char* later : laterFiles) {
    SCOPED_TRACE(later);
    CheckRecord record;
    // Busy, and then some: a listed icon, an identity pair, every flag and
    // marker, and half a pair at the end.
    checkOutput(record,
                std::string(kBusyAnimal) +
                    "cPrefIconID = 6100\nv = 6100\nv = 5\nv = 5300\nv = -50\n"
                    "cIsJumper = 1\ncIsClimber = 1\ncClimbsCliffs = 1\ncOffspring = 2\ncReproductionChance = 3\n"
                    "cName = Busy\ncKeeperFoodType = 9\nLCID = 1031\ncFastRate = 9\n[]\n[cCompatibleAnimals]\n"
                    "[AmbientAnimsWater]\nx = fPlay()\ny = Undefined\n[cSuitableObjects]\nv = 9206\n");
    EXPECT_EQ(checkOutput(record, later), checkOutput(later));
  }
}

// The paragraph note comes from this run's description alone.
TEST(RunSequence, RecordUsedAgainCountsParagraphsAfresh) {
  auto run = [](CheckRecord& record, const char* description) {
    ReportText report;
    runCheckOnRecord(record, {"cName = Lynx\n", description, true}, report);
    return report.text;
  };
  CheckRecord used;
  EXPECT_NE(run(used, "One.\nTwo.\nThree.\n").find("(plus 2 other paragraphs)"), std::string::npos);
  CheckRecord fresh;
  EXPECT_EQ(run(used, "Alone."), run(fresh, "Alone."));
}

}  // namespace
