// animal-lint --fix and --diff through the built program: the certain fixes
// made to a copy of a pack, every byte they do not mean to change kept, a
// second run changing nothing, the diff taking patch to the same files, and
// a file that changed since it was checked left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/checker_process.h"

namespace {

// Four certain fixes (a misspelt key in a comment's company, a unit after a
// number, a pair line, a [] header) and a choice (two densities), in
// Windows-1252 with CR LF, and a second file in UTF-8 without a last line feed.
const std::string kBear =
    "; caf\xe9 bear\r\ncFamly = 5300\r\ncAnimalDensity = 20\r\ncTreePref = 35%\r\n[]\r\n[cCompatibleTerrain]\r\nv=2\r\n"
    "v = 100\r\ncAnimalDensity = 30\r\n";
const std::string kBearFixed =
    "; caf\xe9 bear\r\ncFamily = 5300\r\ncAnimalDensity = 20\r\ncTreePref = 35\r\n[cCompatibleTerrain]\r\nv = 2\r\n"
    "v = 100\r\ncAnimalDensity = 30\r\n";
const std::string kOtter = "cName = L\xc3\xbctra\n[cSuitableObjects]\n\tV = 7011\nv = 5";
const std::string kOtterFixed = "cName = L\xc3\xbctra\n[cSuitableObjects]\n\tv = 7011\nv = 5";

class FixRun : public CheckerProcessTest {
 protected:
  void SetUp() override {
    CheckerProcessTest::SetUp();
    ASSERT_EQ(bash("mkdir pack"), 0);
    write(dir_ + "/pack/bear.uca", kBear);
    write(dir_ + "/pack/otter.uca", kOtter);
    ASSERT_EQ(chmod((dir_ + "/pack/bear.uca").c_str(), 0640), 0);
  }

  struct Run {
    int status;
    std::string out;
    std::string err;
  };

  Run lint(const std::string& script) {
    const int status = bash(std::string("LINT='") + ANIMAL_LINT_EXE + "'\n" + script + " > out 2> err");
    return {status, slurp(dir_ + "/out"), slurp(dir_ + "/err")};
  }
};

TEST_F(FixRun, FixMakesTheCertainFixesAndKeepsEveryOtherByte) {
  const Run fixed = lint("\"$LINT\" --fix pack");
  EXPECT_EQ(fixed.status, 1);  // a check of the fixed files: cBashStrength is still missing
  EXPECT_EQ(fixed.err, "");
  EXPECT_EQ(slurp(dir_ + "/pack/bear.uca"), kBearFixed);
  EXPECT_EQ(slurp(dir_ + "/pack/otter.uca"), kOtterFixed);
  const std::string made =
      "pack/bear.uca:2: fixed: Rename cFamly to cFamily [misspelt-key]\n"
      "pack/bear.uca:4: fixed: Write 35 for 35% [junk-after-number]\n"
      "pack/bear.uca:5: fixed: Remove the [] header on line 5 [empty-section]\n"
      "pack/bear.uca:7: fixed: Put a space after the '=' [pair-no-space-after-equals]\n";
  EXPECT_EQ(fixed.out.substr(0, made.size()), made);
  EXPECT_NE(fixed.out.find("pack/otter.uca:3: fixed: Write v for V [upper-case-v]\n"), std::string::npos);
  // What is left is told as a check tells it: the choice among them.
  EXPECT_NE(fixed.out.find("warning: There are different cAnimalDensity settings."), std::string::npos);
  struct stat status {};
  ASSERT_EQ(stat((dir_ + "/pack/bear.uca").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(bash("test $(ls -A pack | wc -l) -eq 2"), 0);
  // A second run finds nothing certain left to fix.
  const Run again = lint("\"$LINT\" --fix pack");
  EXPECT_EQ(again.out.find("fixed:"), std::string::npos) << again.out;
  EXPECT_EQ(slurp(dir_ + "/pack/bear.uca"), kBearFixed);
}

TEST_F(FixRun, DiffChangesNoFileAndPatchMakesWhatFixMakes) {
  if (bash("command -v patch > /dev/null") != 0) GTEST_SKIP() << "no patch here";
  const Run diff = lint("\"$LINT\" --diff pack");
  EXPECT_EQ(diff.status, 1);
  EXPECT_EQ(slurp(dir_ + "/pack/bear.uca"), kBear);
  EXPECT_TRUE(diff.out.starts_with("--- pack/bear.uca\n+++ pack/bear.uca\n@@ ")) << diff.out;
  EXPECT_EQ(diff.out.find("checked"), std::string::npos) << "nothing but the diff: " << diff.out;
  EXPECT_EQ(bash("patch -s -p0 < out"), 0);
  EXPECT_EQ(slurp(dir_ + "/pack/bear.uca"), kBearFixed);
  EXPECT_EQ(slurp(dir_ + "/pack/otter.uca"), kOtterFixed);
  // Nothing left to fix, nothing to show.
  EXPECT_EQ(lint("\"$LINT\" --diff pack").out, "");
}

// The file is read again just before it is written; when it is not what
// was checked (here: rewritten right after that second reading begins), it
// is left as it is, with a message, and the run ends with status 2.
TEST_F(FixRun, FileThatChangedSinceItWasCheckedIsLeftAlone) {
  const Run r = lint(std::string("CHANGE_WHILE_READ=\"$D/pack/bear.uca\" CHANGE_HOW=append CHANGE_ON_READ=3 ") +
                     "LD_PRELOAD='" + CHANGE_WHILE_READ_LIBRARY + "' \"$LINT\" --fix pack/bear.uca");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "animal-lint: pack/bear.uca changed since it was checked, so it was left as it is\n");
  EXPECT_EQ(slurp(dir_ + "/pack/bear.uca"), kBear + "v = 1\n");
  EXPECT_EQ(r.out.find("fixed:"), std::string::npos);
}

TEST_F(FixRun, FixAndDiffAreForTheTextForm) {
  const Run r = lint("\"$LINT\" --fix --format=json pack");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--fix and --diff write the text form only"), std::string::npos);
  EXPECT_EQ(slurp(dir_ + "/pack/bear.uca"), kBear);
}

}  // namespace
