#include "lint/text_writer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "support/temp_stream.h"

namespace {

struct Finding {
  FindingId id;
  std::string message;
  std::vector<std::int32_t> lines;
};

// One at no line, one at a line, one at two lines.
const std::vector<Finding> kFindings = {
    {FindingId::MissingCompatibleAnimals, "There is no [cCompatibleAnimals] section.", {}},
    {FindingId::SettingAbove100, "cSickChance setting is greater than 100.", {17}},
    {FindingId::MediumRateAboveFastRate, "cMediumRate setting is greater than cFastRate setting.", {7, 8}},
};

std::string written(const std::vector<Finding>& findings, TextStyle style, std::string_view path = "pack/bear.uca") {
  const std::filesystem::path animalPath(path);
  return capture([&](std::FILE* out) {
    auto writer = makeTextWriter(out, style);
    writer->beginFile(CheckedFile{path, "", animalPath, TextEncoding::Utf8, 17});
    for (const Finding& finding : findings)
      writer->writeFinding(FindingView{finding.id, finding.message, finding.lines, {}});
    writer->endFile();
    writer->finish(LintTotals{3, 0, 3, 0, 0});
  });
}

// By line: the finding about the whole file at line 1, the one about two
// lines at its first, naming the other; the report's order within a line.
TEST(TextWriter, FindingsAreLinesCompilersPrintListedByLine) {
  std::vector<Finding> findings = kFindings;
  findings.push_back({FindingId::MisspeltKey, "cFamilly is not a setting the checker reads.", {7}});
  EXPECT_EQ(written(findings, {}),
            "pack/bear.uca:1: warning: There is no [cCompatibleAnimals] section. [missing-compatible-animals]\n"
            "pack/bear.uca:7: warning: cMediumRate setting is greater than cFastRate setting. (also line 8) "
            "[medium-rate-above-fast-rate]\n"
            "pack/bear.uca:7: note: cFamilly is not a setting the checker reads. [misspelt-key]\n"
            "pack/bear.uca:17: warning: cSickChance setting is greater than 100. [setting-above-100]\n"
            "3 files checked: 0 errors, 3 warnings, 0 notes\n");
}

// The text of the files is shown, not obeyed, on a terminal and in colour;
// names are shown so wherever they go, a line feed and a tab too.
TEST(TextWriter, ControlsOfTheFilesAreShownForATerminalAndOfNamesAlways) {
  // A value that would clear the screen and ring the bell.
  std::vector<Finding> findings = kFindings;
  findings.push_back({FindingId::PairValueNotNumber, "'v =' value of '1\033[2J\007' is not a valid number.", {20}});
  const std::string plain = written(findings, {}, "pack/\033[2Jbear\n\t.uca");
  EXPECT_NE(plain.find("pack/^[[2Jbear^J^I.uca:20: warning: 'v =' value of '1\033[2J\007' is not a valid number."),
            std::string::npos)
      << plain;
  const std::string shown = written(findings, {false, true}, "pack/\033[2Jbear.uca");
  EXPECT_EQ(shown.find('\033'), std::string::npos) << shown;
  EXPECT_NE(shown.find("pack/^[[2Jbear.uca:20: warning: 'v =' value of '1^[[2J^G' is not a valid number."),
            std::string::npos)
      << shown;
  const std::string coloured = written(findings, {true, true});
  EXPECT_NE(coloured.find("\033[1mpack/bear.uca:7:\033[0m \033[1;35mwarning:\033[0m cMediumRate setting is greater "
                          "than cFastRate setting. (also line 8) [\033[1;35mmedium-rate-above-fast-rate\033[0m]\n"),
            std::string::npos)
      << coloured;
  EXPECT_NE(coloured.find("value of '1^[[2J^G'"), std::string::npos);
}

// A finding about more lines than are shown names them up to the limit,
// then how many more there are.
TEST(TextWriter, FindingAboutManyLinesNamesThemUpToTheLimit) {
  const auto listed = [](std::size_t count) {
    std::vector<std::int32_t> lines(count);
    std::iota(lines.begin(), lines.end(), 1);
    return written({{FindingId::ContainsUndefined, "Undefined.", lines}}, {});
  };
  EXPECT_NE(listed(2).find(":1: warning: Undefined. (also line 2) ["), std::string::npos);
  EXPECT_NE(listed(3).find(":1: warning: Undefined. (also lines 2 and 3) ["), std::string::npos);
  const std::string last = std::to_string(kMostLinesShown);
  EXPECT_NE(listed(kMostLinesShown).find(", " + std::to_string(kMostLinesShown - 1) + " and " + last + ") ["),
            std::string::npos);
  const std::string many = listed(kMostLinesShown + 150);
  EXPECT_NE(many.find(", " + last + " and 150 more) [contains-undefined]\n"), std::string::npos) << many;
  EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 2);
}

// A file of more findings than are kept is listed in parts, each by line.
TEST(TextWriter, FileDenseWithFindingsIsListedInPartsByLine) {
  constexpr auto kPart = static_cast<std::int32_t>(kMostFindingsSorted);
  std::vector<Finding> findings;
  for (std::int32_t line = 3 * kPart; line > 0; --line) findings.push_back({FindingId::PairMissingEquals, "v", {line}});
  const std::string text = written(findings, {});
  const auto at = [](std::int32_t line) { return "pack/bear.uca:" + std::to_string(line) + ": "; };
  const std::string end = "warning: v [pair-missing-equals]\n";
  EXPECT_TRUE(text.starts_with(at(2 * kPart + 1))) << text.substr(0, 100);
  EXPECT_NE(text.find(at(3 * kPart) + end + at(kPart + 1)), std::string::npos);
  EXPECT_NE(text.find(at(2 * kPart) + end + at(1)), std::string::npos);
}

TEST(TextWriter, SummaryCountsInTheSingularAndNamesUnreadablePaths) {
  const auto summary = [](LintTotals totals) {
    return capture([&](std::FILE* out) { makeTextWriter(out, {})->finish(totals); });
  };
  // A count of 1 takes the singular; 0 takes the plural, as the next case shows.
  EXPECT_EQ(summary({1, 1, 1, 1, 0}), "1 file checked: 1 error, 1 warning, 1 note\n");
  EXPECT_EQ(summary({0, 0, 0, 0, 1}), "0 files checked (1 path could not be read): 0 errors, 0 warnings, 0 notes\n");
}

}  // namespace
