#include "check/run_sequence.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "findings/finding_log.h"
#include "findings/finding_log_storage.h"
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
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const char kBusyAnimal[] =
    "cBashStrength = 5\ncFamily = 5300\ncHabitat = 9402\ncAnimalDensity = 20\ncNumberAnimalsMin = 2\n"
    "cTreePref = 40\ncRockPref = 20\ncElevationPref = 10\ncName = Busy Beast\ncSickChance = 200\n"
    "[cCompatibleTerrain]\nv = 0\nv = 60\nv = 3\nv = 40\nv=1\n"
    "[cSuitableObjects]\nv = 9402\nv = 30\nv = 7011\nv = 50\nv = 9206\nv = 20\nv = 8100\nv = 5\nv = 6062\nv = 1\n";

TEST(RunSequence, WholeRunAllocatesNothing) {
  TempStream animal(kBusyAnimal);
  TempStream description("A busy beast.\n\nIt is busy.\n");
  TempStream out;
  CheckRecord record;
  const long before = newCalls.load();
  runCheck(record, animal.get(), description.get(), out.get());
  EXPECT_EQ(newCalls.load() - before, 0);
  EXPECT_NE(out.contents().find("Preferred shelter: Rock Cave."), std::string::npos);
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

// A read or rewind that fails after the file was opened ends the run at
// the step that met it, with the file and the reason noted, instead of a
// report of settings the checker never read.
TEST(RunSequence, ReadFaultEndsTheRunWhereItHappens) {
  const std::string animal = std::string(kBusyAnimal);
  const std::string description = "A busy beast.\n\nIt is busy.\n";
  struct Case {
    const char* note;
    FailingStreamPlan animalPlan;
    FailingStreamPlan descriptionPlan;
    ReadFault fault;
    const char* lastText;  // the output ends with this; for the first reading, it is all of it
  } cases[] = {
      // Nothing but the opening empty line: no first finding is drawn from half a file.
      {"first reading", {40, false}, {}, ReadFault::AnimalRead, "\n"},
      {"rewind",
       {static_cast<std::size_t>(-1), true},
       {},
       ReadFault::AnimalRewind,
       "*** Warning: There is no [cCompatibleAnimals] section.\n"},
      {"second reading",
       {animal.size() + animal.find("[cCompatibleTerrain]"), false},
       {},
       ReadFault::AnimalRead,
       "*** Warning: cSickChance setting is greater than 100.\n"},
      {"description's first line", {}, {0, false}, ReadFault::DescriptionRead, "Busy Beast description:\n"},
      {"description's paragraph count", {}, {20, false}, ReadFault::DescriptionRead, "A busy beast.\n"},
      {"description's second reading, after two paragraphs",
       {},
       {description.size() + 20, false},
       ReadFault::DescriptionRead,
       "A busy beast.\n"},
      {"description's rewind", {}, {static_cast<std::size_t>(-1), true}, ReadFault::DescriptionRead, "A busy beast.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    std::FILE* animalFile = openFailingStream(animal, c.animalPlan);
    std::FILE* descriptionFile = openFailingStream(description, c.descriptionPlan);
    TempStream out;
    CheckRecord record;
    const RunStatus status = runCheck(record, animalFile, descriptionFile, out.get());
    EXPECT_FALSE(status.complete());
    EXPECT_EQ(status.fault, c.fault);
    EXPECT_EQ(status.error, EIO);
    const std::string report = out.contents();
    EXPECT_TRUE(report.ends_with(c.lastText)) << report;
    if (c.fault == ReadFault::AnimalRead && c.animalPlan.failAfter < animal.size()) {
      EXPECT_EQ(report, c.lastText);
    }
    std::fclose(animalFile);
    std::fclose(descriptionFile);
  }
}

// Logging the findings changes nothing in the report, and the log is the
// front end's own storage: the run still allocates nothing.
TEST(RunSequence, LoggedFindingsLeaveTheReportAsItIsAndAllocateNothing) {
  TempStream input(kBusyAnimal);
  TempStream out;
  CheckRecord record;
  FindingLogStorage storage(64);
  FindingLog log = storage.log();
  const long before = newCalls.load();
  EXPECT_TRUE(runCheck(record, input.get(), nullptr, out.get(), RunOptions{&log}).complete());
  EXPECT_EQ(newCalls.load() - before, 0);
  EXPECT_EQ(out.contents(), checkOutput(kBusyAnimal));
  EXPECT_GT(log.findingCount, 3u);
  EXPECT_FALSE(log.overflowed);
}

// A log too small for the findings says so and keeps what fitted.
TEST(RunSequence, FullLogSaysItOverflowed) {
  TempStream input(kBusyAnimal);
  TempStream out;
  CheckRecord record;
  LoggedFinding findings[2];
  std::int32_t lines[4];
  EvidenceLine evidence[4];
  FindingLog log{findings, 2, 0, lines, 4, 0, evidence, 4, 0, false};
  EXPECT_TRUE(runCheck(record, input.get(), nullptr, out.get(), RunOptions{&log}).complete());
  EXPECT_EQ(log.findingCount, 2u);
  EXPECT_TRUE(log.overflowed);
  EXPECT_EQ(out.contents(), checkOutput(kBusyAnimal));
  // It still counts every finding, as a log with room for all of them does.
  FindingLogStorage storage(64);
  FindingLog roomy = storage.log();
  TempStream again(kBusyAnimal);
  TempStream againOut;
  EXPECT_TRUE(runCheck(record, again.get(), nullptr, againOut.get(), RunOptions{&roomy}).complete());
  ASSERT_FALSE(roomy.overflowed);
  EXPECT_EQ(log.made, roomy.made);
  EXPECT_EQ(roomy.made[0] + roomy.made[1] + roomy.made[2], roomy.findingCount);
  EXPECT_GT(roomy.made[1], 2u);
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
    TempStream animal("cName = Lynx\n");
    TempStream text(description);
    return capture([&](std::FILE* out) { runCheck(record, animal.get(), text.get(), out); });
  };
  CheckRecord used;
  EXPECT_NE(run(used, "One.\nTwo.\nThree.\n").find("(plus 2 other paragraphs)"), std::string::npos);
  CheckRecord fresh;
  EXPECT_EQ(run(used, "Alone."), run(fresh, "Alone."));
}

}  // namespace
