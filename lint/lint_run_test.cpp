// animal-lint run in-process, as its main runs it: exit statuses, whole
// packs, paths that cannot be read, and what goes to standard error.
#include "lint/lint_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "findings/finding_kinds.h"
#include "support/scratch_folder.h"
#include "support/temp_stream.h"

namespace fs = std::filesystem;

namespace {

constexpr char kClean[] =
    "cBashStrength = 10\ncFamily = 5300\ncHabitat = 9400\ncAnimalDensity = 20\ncNumberAnimalsMin = 1\n"
    "cKeeperFoodType = 2\ncFastRate = 5\ncMediumRate = 4\ncSlowRate = 3\ncPrefIconID = 6100\n[cCompatibleAnimals]\n"
    "[cSuitableObjects]\nv = 6100\nv = 10\n[cCompatibleTerrain]\nv = 0\nv = 100\n";

// Changes the first place where from stands. from must occur in text: otherwise find gives npos
// and replace throws, which for the constants below would happen before any test starts.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Only warnings; only a note (characters after a number); an error.
const std::string kWarningOnly = replaced(kClean, "cMediumRate = 4", "cMediumRate = 9");
// The added line comes after the 17 of kClean, hence note.uca:18 in the expected text.
const std::string kNoteOnly = std::string(kClean) + "cDeathChance = 5x\n";
// 5100 is under the limit of 5200 that the message for family-below-5200 names.
const std::string kError = replaced(kClean, "cFamily = 5300", "cFamily = 5100");

struct LintOutcome {
  int status;
  std::string out;
  std::string err;
};

class LintRun : public ScratchFolderTest {
 protected:
  // Takes relative paths, so the names in the linter's output are short and fixed, such as
  // pack/a.uca. A bare name has an empty parent and needs no folder.
  static void write(const fs::path& path, const std::string& bytes) {
    if (!path.parent_path().empty()) fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes and line ends as given. The stream is a temporary, closed at the
    // end of the statement, so the file is complete before the linter opens it.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // Takes args by value because the program's name has to be put in front, as argv[0].
  static LintOutcome lint(std::vector<std::string> args) {
    args.insert(args.begin(), "animal-lint");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so the loop must go by reference and args must
    // not change from here until runLint returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    TempStream out;
    TempStream err;
    const int status =
        runLint(static_cast<int>(argv.size()), argv.data(), StandardStreams{stdin, out.get(), err.get()});
    // Both streams are read back only once the run is over.
    return {status, out.contents(), err.contents()};
  }
};

// 0 when nothing reached the fail level, 1 when something did.
TEST_F(LintRun, StatusSaysWhetherAFindingReachedTheFailLevel) {
  write("clean.uca", kClean);
  write("warning.uca", kWarningOnly);
  write("note.uca", kNoteOnly);
  write("error.uca", kError);
  // Each finding is tried on both sides of its level: the warning passes at error but fails at
  // warning and at the lower note.
  struct Case {
    const char* file;
    const char* failOn;
    int status;
  } cases[] = {
      {"clean.uca", "note", kLintClean},
      {"warning.uca", "error", kLintClean},
      {"warning.uca", "warning", kLintFoundFailure},
      {"warning.uca", "note", kLintFoundFailure},
      {"note.uca", "warning", kLintClean},
      {"note.uca", "note", kLintFoundFailure},
      {"error.uca", "error", kLintFoundFailure},
  };
  for (const Case& row : cases) {
    // The form of the output must not alter the status, so each row runs three times.
    for (const char* format : {"text", "json", "sarif"}) {
      const LintOutcome run =
          lint({std::string("--fail-on=") + row.failOn, std::string("--format=") + format, row.file});
      EXPECT_EQ(run.status, row.status) << row.file << " --fail-on=" << row.failOn << " --format=" << format;
      EXPECT_EQ(run.err, "");
    }
  }
  // With no options the form is text and a clean file yields just the totals, with "file" in the
  // singular.
  EXPECT_EQ(lint({"clean.uca"}).out, "1 file checked: 0 errors, 0 warnings, 0 notes\n");
  EXPECT_EQ(lint({"note.uca"}).out,
            "note.uca:18: note: The value 5x is read as the number 5; the rest is not read. [junk-after-number]\n"
            "1 file checked: 0 errors, 0 warnings, 1 note\n");
}

// A path that cannot be read is told on standard error with its reason;
// the other files are still checked, and the status is 2 whatever they hold.
TEST_F(LintRun, PathThatCannotBeReadGivesStatusTwoAfterTheRest) {
  // The names put the broken link m between a and z, so reaching z shows that the run went on
  // after the failure.
  write("pack/a.uca", kError);
  write("pack/z.uca", kClean);
  // A link may be made to a target that does not exist; opening it then fails with the same reason
  // as a missing file.
  fs::create_symlink("nowhere.uca", "pack/m.uca");
  // a.uca holds an error, which alone would give 1, so this also shows that 2 wins.
  const LintOutcome text = lint({"pack", "missing.uca"});
  EXPECT_EQ(text.status, kLintTrouble);
  // The path missing from the command line is told before the link found in the folder, though
  // pack is the earlier argument.
  EXPECT_EQ(text.err,
            "animal-lint: could not read missing.uca: No such file or directory\n"
            "animal-lint: could not read pack/m.uca: No such file or directory\n");
  EXPECT_NE(text.out.find("pack/a.uca:2: error: cFamily setting is less than 5200. [family-below-5200]\n"),
            std::string::npos);
  // Unread paths are counted apart: a and z are the 2 checked, missing.uca and m the 2 that were
  // not.
  EXPECT_NE(text.out.find("2 files checked (2 paths could not be read): 1 error, 0 warnings, 0 notes\n"),
            std::string::npos);
  const LintOutcome json = lint({"--format=json", "pack"});
  EXPECT_EQ(json.status, kLintTrouble);
  EXPECT_NE(json.out.find("\"path\": \"pack/z.uca\""), std::string::npos) << json.out;
  const LintOutcome sarif = lint({"--format=sarif", "pack"});
  EXPECT_NE(sarif.out.find("\"executionSuccessful\": false, \"toolExecutionNotifications\": [\n        "
                           "{\"level\": \"error\", \"message\": {\"text\": \"could not read pack/m.uca: No such file "
                           "or directory\"}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": "
                           "{\"uri\": \"pack/m.uca\", \"uriBaseId\": \"SRCROOT\"}}}]}"),
            std::string::npos)
      << sarif.out;
}

// One process checks a pack of any size: 2,000 files, each reported, in
// order, with no file left open (the limit of open files is far lower).
TEST_F(LintRun, PackOfTwoThousandFilesIsCheckedInOneRun) {
  constexpr int kFiles = 2000;
  for (int i = 0; i < kFiles; ++i) {
    char name[32];
    // Folder i % 20 gets every twentieth number, so pack/00 runs from 0000 to 1980 and pack/01
    // starts at 0001. A name takes 23 characters and its ending null, well within the 32.
    std::snprintf(name, sizeof name, "pack/%02d/animal-%04d.uca", i % 20, i);
    // Even numbers get the error: 1000 of the 2000 files, the count looked for below.
    write(name, i % 2 == 0 ? kError : kClean);
    // Every third file, number 0 among them, gets a description with the same stem.
    if (i % 3 == 0) write(fs::path(name).replace_extension(".txt"), "A description.\n");
  }
  const LintOutcome run = lint({"--format=json", "pack"});
  EXPECT_EQ(run.status, kLintFoundFailure);
  EXPECT_EQ(run.err, "");
  std::size_t files = 0;
  std::size_t last = 0;
  bool ordered = true;
  // Counts the objects that open with a path, one for each file, so clean files must be listed as
  // well.
  for (std::size_t at = run.out.find("{\"path\": "); at != std::string::npos;
       at = run.out.find("{\"path\": ", at + 1)) {
    ordered = ordered && at > last;
    ++files;
  }
  EXPECT_EQ(files, static_cast<std::size_t>(kFiles));
  EXPECT_TRUE(ordered);
  EXPECT_NE(run.out.find("\"errors\": 1000,"), std::string::npos);
  // The first file of the second folder comes after the whole first folder.
  EXPECT_LT(run.out.find("pack/00/animal-1980.uca"), run.out.find("pack/01/animal-0001.uca"));
  EXPECT_NE(run.out.find("\"path\": \"pack/00/animal-0000.uca\", \"description\": \"pack/00/animal-0000.txt\""),
            std::string::npos);
}

TEST_F(LintRun, UsageErrorsGiveStatusTwoAndNoOutput) {
  // No path at all, an unknown form and an unknown option. The first is written with its type
  // because the element type of the braced list is deduced from it.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--format=xml", "a.uca"}, {"--nope"}}) {
    const LintOutcome run = lint(args);
    EXPECT_EQ(run.status, kLintTrouble);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("animal-lint: ")) << run.err;
    EXPECT_TRUE(run.err.ends_with("Try 'animal-lint --help' for more information.\n")) << run.err;
  }
}

TEST_F(LintRun, ExplainListsEveryIdAndExplainsOne) {
  const LintOutcome list = lint({"--explain"});
  EXPECT_EQ(list.status, kLintClean);
  std::size_t lines = 0;
  // One line for each id, so a kind added to the table must show up here without a change to the
  // test.
  for (const char c : list.out) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, kFindingKindCount);
  EXPECT_TRUE(list.out.starts_with("different-animal-density     warning  ")) << list.out;
  // The leading line break ties the id to the start of a line; the spaces check that ids and
  // levels are padded to even columns.
  EXPECT_NE(list.out.find("\nmisspelt-key                 note     "), std::string::npos);
  const LintOutcome one = lint({"--explain", "missing-family"});
  EXPECT_EQ(one.status, kLintClean);
  EXPECT_TRUE(one.out.starts_with("missing-family (error): ")) << one.out;
  // Also covers the form with an equals sign, where the id above is an argument of its own.
  const LintOutcome wrong = lint({"--explain=missing-familly"});
  EXPECT_EQ(wrong.status, kLintTrouble);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err,
            "animal-lint: no finding has the id 'missing-familly'; did you mean missing-family?\n"
            "'animal-lint --explain' lists them all.\n");
}

TEST_F(LintRun, HelpAndVersionGoToStandardOutput) {
  const LintOutcome help = lint({"--help"});
  EXPECT_EQ(help.status, kLintClean);
  EXPECT_TRUE(help.out.starts_with("Usage: animal-lint [OPTIONS] PATH...\n")) << help.out;
  const LintOutcome version = lint({"--version"});
  EXPECT_EQ(version.status, kLintClean);
  EXPECT_EQ(version.out, "animal-lint " ANIMAL_CHECK_VERSION "\n");
}

// Findings that could not be written must not pass for none.
TEST_F(LintRun, OutputThatCannotBeWrittenGivesStatusTwo) {
  // The error would give status 1 if it could be written, so a 2 can only come from the failed
  // output.
  write("error.uca", kError);
  // On Linux this device opens normally, but writing to it fails as on a full disk. Because stdio
  // buffers, the failure may show only at a flush, which runLint must therefore do before it
  // settles the status.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  char name[] = "animal-lint";
  char file[] = "error.uca";
  // Built by hand, since lint() always sends output to a TempStream.
  char* argv[] = {name, file};
  TempStream err;
  EXPECT_EQ(runLint(2, argv, StandardStreams{stdin, full, err.get()}), kLintTrouble);
  std::fclose(full);
  EXPECT_EQ(err.contents(), "animal-lint: could not write the findings: No space left on device\n");
}

}  // namespace
