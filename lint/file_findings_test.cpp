#include "lint/file_findings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "findings/near_misses.h"
#include "support/temp_stream.h"

namespace {

FileFindings findingsOf(const std::string& animal) { return checkWithFindings(animal); }

// The lines of the finding with code, or {-1} when there is none.
std::vector<std::int32_t> linesOf(const FileFindings& found, std::string_view code) {
  for (const FileFinding& finding : found.findings) {
    if (findingKind(finding.id).code == code) return finding.lines;
  }
  return {-1};
}

struct LinesCase {
  const char* animal;
  const char* code;
  std::vector<std::int32_t> lines;
};

// Every finding points at the lines that make it; the rows are small files
// that draw the finding, with the lines it must name.
const LinesCase kLinesCases[] = {
    // Repeated settings that differ: the kept line and the line that differs.
    {"cAnimalDensity = 5\ncAnimalDensity = 5\ncAnimalDensity = 6\n", "different-animal-density", {1, 3}},
    {"cNumberAnimalsMin =\ncNumberAnimalsMin = 2\n; x\ncNumberAnimalsMin = 3\n", "different-min-animals", {2, 4}},
    // A setting that is missing: no line; given empty: its line.
    {"cFamily = 5300\n", "missing-bash-strength", {}},
    {"cBashStrength =\n", "missing-bash-strength", {1}},
    {"cFamily = 5300\n\ncFamily = 5100\n", "family-below-5200", {3}},
    {"a = 1\ncSwims = 1\n", "swims-without-water-idle", {2}},
    {"a = 1\ncSwims = 1\n", "swims-without-water-section", {2}},
    {"cNameID = 19000\nLCID =\n", "name-id-without-lcid", {1, 2}},
    {"x = 1\ncAnimalDensity = 0\n", "animal-density-below-1", {2}},
    {"[]\n[a]\n[]\n", "empty-section", {1, 3}},
    {"[f/Characteristics/Strings]\ncName = x\n", "strings-without-pref-icon", {1}},
    {"cHabitat = 9399\n", "habitat-below-9400", {1}},
    {"cHabitat = 9415\n", "habitat-above-9414", {1}},
    // The habitat named, its own value and the larger one.
    {"cHabitat = 9401\n[cSuitableObjects]\nv = 9401\nv = 10\nv = 9402\nv = 80\n", "habitat-not-max", {1, 4, 6}},
    // Second reading, at the line.
    {"cSickChance =\n", "setting-empty", {1}},
    {"x = 1\ncTreePref = 150\n", "setting-above-100", {2}},
    {"x = 1\ncDeathChance = -1\n", "setting-below-0", {2}},
    {"cCaptivity = 21\n", "captivity-above-20", {1}},
    {"cHabitatSize = 0100\n", "habitat-size-not-100", {1}},
    {"[cSuitableObjects]\nv 5\n", "pair-missing-equals", {2}},
    {"[cSuitableObjects]\nv =5\n", "pair-no-space-after-equals", {2}},
    {"[cSuitableObjects]\nv = 5\nv = 5x\n", "pair-value-not-number", {3}},
    // After the second reading.
    {"LCID = 1031\n[1033]\n", "lcid-section-missing", {1}},
    {"cKeeperFoodType = x3\n", "missing-keeper-food", {1}},
    {"cFastRate =\n", "missing-fast-rate", {1}},
    {"cMediumRate = 9\ncFastRate = 5\n", "medium-rate-above-fast-rate", {1, 2}},
    {"cSlowRate = 9\ncMediumRate = 5\n", "slow-rate-above-medium-rate", {1, 2}},
    {"[cCompatibleTerrain]\nv = 0\nv = 60\nv = 1\nv = 30\n", "terrain-sum-not-100", {3, 5}},
    {"x = 1\n[cCompatibleTerrain]\nv = 0\nv = 0\n", "no-liked-terrain", {2}},
    {"x = 1\n[cCompatibleTerrain]\nv = 0\nv = 0\n", "terrain-sum-not-100", {2}},
    {"cTreePref = 40\n[cSuitableObjects]\nv = 9999\nv = 5\n", "no-liked-foliage", {1, 2}},
    {"cRockPref = 40\n[cSuitableObjects]\n", "no-liked-rock", {1, 2}},
    {"cFamily = 5300\ncGenus = 6000\n[a]\nv = 5300\nv = -10\nv = 6000\nv = 2\n", "identity-values-negative", {5, 7}},
    {"cNameID = 4633\nType = 4634\n[a]\nv = 4633\nv = -10\nv = 4634\nv = 2\n", "identity-values-negative", {5, 7}},
    {"cPrefIconID =\n", "missing-pref-icon-id", {1}},
    {"x = 1\ncPrefIconID = 6100\n[cSuitableObjects]\nv = 6100\nv = 0\n", "pref-icon-not-liked", {2, 3}},
    {"a = Undefined\nb = 2\n; Undefined\nc = 1 ; Undefined\n", "contains-undefined", {1, 4}},
    {"a = fPlay()\nb = fPlay()\n", "contains-fplay", {1, 2}},
    {"a = fPlaySetProbA\nb = 1\nc = fPlaySetProbB\nd = fPlaySetProbC\n", "duplicate-behavior-lines", {3, 4}},
    // A missing setting whose near-miss is in the file names that line.
    {"cBashStrength = 1\ncFamilly = 5212\n", "missing-family", {2}},
    {"x = 1\n[cCompatibleTerain]\nv = 1\nv = 100\n", "no-liked-terrain", {2}},
    // Two findings given their near-miss's line after the run keep each its own.
    {"cBashStrenght = 1\ncFamilly = 5212\n", "missing-bash-strength", {1}},
    {"cBashStrenght = 1\ncFamilly = 5212\n", "missing-family", {2}},
};

TEST(FileFindings, EachFindingNamesItsLines) {
  for (const LinesCase& row : kLinesCases) {
    EXPECT_EQ(linesOf(findingsOf(row.animal), row.code), row.lines) << row.code << " in\n" << row.animal;
  }
}

// A line read in pieces is one line: its pieces share its number.
TEST(FileFindings, LinesCountLineFeedsNotPieces) {
  const std::string animal =
      "x = 1\r\ncSickChance = 200 " + std::string(181, ';') + "cCaptivity = 30\r\ncTreePref = -1\r\r\n";
  const FileFindings found = findingsOf(animal);
  EXPECT_EQ(linesOf(found, "setting-above-100"), std::vector<std::int32_t>{2});
  EXPECT_EQ(linesOf(found, "captivity-above-20"), std::vector<std::int32_t>{2});
  EXPECT_EQ(linesOf(found, "setting-below-0"), std::vector<std::int32_t>{3});
}

std::vector<std::string> reportFindingLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("***** Error: ") || line.starts_with("*** Warning: ")) lines.push_back(line + "\n");
  }
  return lines;
}

// On every golden case the kept errors and warnings are the report's, in
// its order, each with the message it printed without its prefix; the
// notes come after them.
TEST(FileFindings, ErrorsAndWarningsAreExactlyTheReports) {
  for (const char* dir : {ANIMAL_CHECK_GOLDEN_DIR, ANIMAL_CHECK_EXAMPLES_DIR}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().extension() != ".uca") continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string animal((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      const FileFindings found = findingsOf(animal);
      std::vector<std::string> logged;
      bool notesBegun = false;
      for (const FileFinding& finding : found.findings) {
        const Severity severity = findingKind(finding.id).severity;
        if (severity == Severity::Note) {
          notesBegun = true;
          continue;
        }
        EXPECT_FALSE(notesBegun) << entry.path();
        logged.push_back(std::string(severityPrefix(severity)) + finding.message + "\n");
      }
      EXPECT_EQ(logged, reportFindingLines(checkOutput(animal))) << entry.path();
    }
  }
}

// A file of thousands of findings has each of them.
TEST(FileFindings, EveryFindingIsKept) {
  std::string animal = "[cSuitableObjects]\n";
  for (int i = 0; i < 3000; ++i) animal += "v=1\n";
  const FileFindings found = findingsOf(animal);
  EXPECT_EQ(found.findings.size(), reportFindingLines(checkOutput(animal)).size());
  std::vector<std::int32_t> pairLines;
  for (const FileFinding& finding : found.findings) {
    if (finding.id == FindingId::PairNoSpaceAfterEquals) pairLines.push_back(finding.lines.at(0));
  }
  ASSERT_EQ(pairLines.size(), 3000u);
  EXPECT_EQ(pairLines.front(), 2);
  EXPECT_EQ(pairLines.back(), 3001);
}

}  // namespace

namespace {

struct NoteCase {
  const char* animal;
  const char* code;
  std::int32_t line;
  const char* suggestion;
};

// Each kind of near-miss, caught on its line with the word it suggests.
const NoteCase kNoteCases[] = {
    {"cBashStrength = 1\ncFamilly = 5212\n", "misspelt-key", 2, "cFamily"},
    {"x = 1\nCHABITATSIZE = 100\n", "misspelt-key", 2, "cHabitatSize"},
    {"cHabitatPreferance = 5\n", "misspelt-key", 1, "cHabitatPreference"},
    {"cBildingUseChanse = 5\n", "misspelt-key", 1, "cBuildingUseChance"},  // two edits in a long key
    {"a = 1\n\n[cCompatibleTerain]\nv = 1\nv = 100\n", "misspelt-section", 3, "[cCompatibleTerrain]"},
    {"[cSuitableObjects]\nv = 7011\nV = 50\n", "upper-case-v", 3, "v"},
    {"[cCompatibleTerrain]\nv = 1\nv = 60\nv = 2\n\n[cSuitableObjects]\n", "half-pair", 4, ""},
    {"[cCompatibleTerrain]\nv = 1\nv = 60\nv = 2\n", "half-pair", 4, ""},
    {"x = 1\ncTreePref = 35%\n", "junk-after-number", 2, "35"},
    {"\xef\xbb\xbf[Global]\ncFamily = 5212\n", "byte-order-mark", 1, ""},
    {"\xff\xfe[\0G\0", "utf16-file", 1, ""},
};

TEST(FileFindings, EachNearMissIsNotedOnItsLine) {
  for (const NoteCase& row : kNoteCases) {
    const FileFindings found = findingsOf(row.animal);
    bool noted = false;
    for (const FileFinding& finding : found.findings) {
      if (findingKind(finding.id).code != row.code) continue;
      noted = true;
      EXPECT_EQ(finding.lines, std::vector<std::int32_t>{row.line}) << row.animal;
      EXPECT_EQ(finding.suggestion, row.suggestion) << row.animal;
    }
    EXPECT_TRUE(noted) << row.code << " in\n" << row.animal;
  }
}

// What looks like a near-miss but is what the modder meant draws no note:
// names the checker does not read and that are near none it does, a known
// name the file sets elsewhere, real sections of animal files, language
// sections, a half pair after a line the report already warns about, a
// number followed by a left-over carriage return.
TEST(FileFindings, NoNoteWhereTheCheckerReadsWhatWasMeant) {
  const char* files[] = {
      "Type = 4633\ncHelpID = 1\ncHelpText = 2\nidle = animals/x\ncBehavior = 3\naction = 1\n",
      "cFamily = 5212\ncFamilly = 5212\n",
      "[Characteristics/Strings]\n[Characteristics/Integers]\n[f/Characteristics/Strings]\n[1031]\n[1040]\n",
      "[BehaviorSet/Idle]\n[Animations]\n[Global]\n",
      "[cSuitableObjects]\nv = 1\nv=2\nv = 3\n",
      "cTreePref = 35\r\r\ncFamily = -5\ncHabitat = +9400 ; note\n",
      "[Animations]\nv = 1\n",
      // A key is compared with the keys the checker reads, a header with its sections.
      "cSuitableObjects = 1\n[cTreePref]\n",
  };
  for (const char* animal : files) {
    for (const FileFinding& finding : findingsOf(animal).findings) {
      EXPECT_NE(findingKind(finding.id).severity, Severity::Note) << finding.message << " in\n" << animal;
    }
  }
}

// The bundled example and the realistic golden animals have no near-miss.
TEST(FileFindings, RealisticFilesDrawNoNote) {
  for (const char* path : {ANIMAL_CHECK_EXAMPLES_DIR "/red_panda.uca", ANIMAL_CHECK_GOLDEN_DIR "/snow_leopard.uca",
                           ANIMAL_CHECK_GOLDEN_DIR "/sea_otter.uca"}) {
    std::ifstream file(path, std::ios::binary);
    const std::string animal((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const FileFinding& finding : findingsOf(animal).findings) {
      EXPECT_NE(findingKind(finding.id).severity, Severity::Note) << finding.message << " in " << path;
    }
  }
}

TEST(EditDistance, CountsEditsWithoutCase) {
  const struct {
    const char* a;
    const char* b;
    std::size_t limit;
    std::size_t distance;
  } cases[] = {
      {"cFamilly", "cFamily", 2, 1},
      {"cFmaily", "cFamily", 2, 1},  // two neighbours swapped
      {"CHABITATSIZE", "cHabitatSize", 2, 0},
      {"cNameID", "cHelpID", 2, 3},  // more than the limit
      {"", "abc", 3, 3},
      {"xFamily", "cFamily", 2, 1},  // the first character
      {"aFcmily", "cFamily", 2, 2},
      {"Fcamily", "cFamily", 2, 1},  // a swap at the start
      {"ab", "b", 2, 1},
      {"b", "ab", 2, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(editDistance(c.a, c.b, c.limit), c.distance) << c.a << " " << c.b;
}

// The distance with adjacent swaps, case aside, by the whole table.
std::size_t fullDistance(std::string_view a, std::string_view b) {
  const auto same = [](char x, char y) { return std::tolower(x) == std::tolower(y); };
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// Within its limit the distance is the whole table's; beyond, limit + 1.
TEST(EditDistance, AgreesWithTheWholeTable) {
  std::mt19937 random(11);
  const auto word = [&] {
    std::string text(random() % 13, ' ');
    for (char& c : text) c = "abcA"[random() % 4];
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string a = word();
    const std::string b = random() % 3 == 0 ? a.substr(0, random() % (a.size() + 1)) + word().substr(0, 2) : word();
    const std::size_t limit = random() % 4;
    ASSERT_EQ(editDistance(a, b, limit), std::min(fullDistance(a, b), limit + 1)) << a << " " << b << " " << limit;
  }
}

// A near-miss on every line: each noted, and all of them the lines of the
// finding they explain. Linking them once took a time that grew with the
// square of their number (17 s for these, optimised); the bound is well
// above what the sanitizers' build takes now, and well below that.
TEST(FileFindings, ANearMissOnEveryLineIsNotedAndLinkedInLinearTime) {
  constexpr std::int32_t kLines = 50000;
  std::string animal;
  for (std::int32_t i = 0; i < kLines; ++i) animal += i % 2 == 0 ? "cFamly = 1\n" : "CFAMILY = 1\n";
  const auto started = std::chrono::steady_clock::now();
  const FileFindings found = findingsOf(animal);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
  std::vector<std::int32_t> every(kLines);
  for (std::int32_t i = 0; i < kLines; ++i) every[i] = i + 1;
  EXPECT_EQ(linesOf(found, "missing-family"), every);
}

}  // namespace
