#include "lint/text_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

FileFindings findingsOf(const std::string& animal) { return checkWithFindings(animal); }

// Three findings: one at a line, one at two lines, one at none.
const char kAnimal[] =
    "cBashStrength = 10\ncFamily = 5300\ncHabitat = 9400\ncAnimalDensity = 20\ncNumberAnimalsMin = 1\n"
    "cKeeperFoodType = 2\ncFastRate = 5\ncMediumRate = 9\ncSlowRate = 3\ncPrefIconID = 6100\n"
    "[cSuitableObjects]\nv = 6100\nv = 10\n[cCompatibleTerrain]\nv = 0\nv = 100\ncSickChance = 150\n";

std::string written(const std::string& animal, TextStyle style, std::string_view path = "pack/bear.uca") {
  const FileFindings findings = findingsOf(animal);
  const std::filesystem::path animalPath(path);
  return capture([&](std::FILE* out) {
    auto writer = makeTextWriter(out, style);
    writer->writeFile(CheckedFile{path, "", animalPath, findings, TextEncoding::Utf8, 17});
    writer->finish(LintTotals{3, 0, 3, 0, 0});
  });
}

TEST(TextWriter, FindingsAreLinesCompilersPrint) {
  EXPECT_EQ(written(kAnimal, {}),
            "pack/bear.uca: warning: There is no [cCompatibleAnimals] section. [missing-compatible-animals]\n"
            "pack/bear.uca:17: warning: cSickChance setting is greater than 100. [setting-above-100]\n"
            "pack/bear.uca:7: warning: cMediumRate setting is greater than cFastRate setting. "
            "[medium-rate-above-fast-rate]\n"
            "pack/bear.uca:8: note: here too: cMediumRate setting is greater than cFastRate setting. "
            "[medium-rate-above-fast-rate]\n"
            "3 files checked: 0 errors, 3 warnings, 0 notes\n");
}

TEST(TextWriter, ColourAndVisibleControlsAreForATerminal) {
  // A value that would clear the screen and ring the bell.
  const std::string animal = std::string(kAnimal) + "[cSuitableObjects]\nv = 5\nv = 1\033[2J\007\n";
  const std::string plain = written(animal, {});
  EXPECT_NE(plain.find("value of '1\033[2J\007' is not a valid number."), std::string::npos) << plain;
  const std::string shown = written(animal, {false, true}, "pack/\033[2Jbear.uca");
  EXPECT_EQ(shown.find('\033'), std::string::npos) << shown;
  EXPECT_NE(shown.find("pack/^[[2Jbear.uca:7: warning: "), std::string::npos) << shown;
  EXPECT_NE(shown.find("value of '1^[[2J^G' is not a valid number."), std::string::npos) << shown;
  const std::string coloured = written(animal, {true, true});
  EXPECT_NE(coloured.find("\033[1mpack/bear.uca:7:\033[0m \033[1;35mwarning:\033[0m cMediumRate setting is greater "
                          "than cFastRate setting. [\033[1;35mmedium-rate-above-fast-rate\033[0m]\n"),
            std::string::npos)
      << coloured;
  EXPECT_NE(coloured.find("\033[1mpack/bear.uca:8:\033[0m \033[1;36mnote:\033[0m here too: "), std::string::npos);
}

TEST(TextWriter, SummaryCountsInTheSingularAndNamesUnreadablePaths) {
  const auto summary = [](LintTotals totals) {
    return capture([&](std::FILE* out) { makeTextWriter(out, {})->finish(totals); });
  };
  EXPECT_EQ(summary({1, 1, 1, 1, 0}), "1 file checked: 1 error, 1 warning, 1 note\n");
  EXPECT_EQ(summary({0, 0, 0, 0, 1}), "0 files checked (1 path could not be read): 0 errors, 0 warnings, 0 notes\n");
}

}  // namespace
