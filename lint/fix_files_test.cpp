#include "lint/fix_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The certain fixes are made and a choice is not: the repeated density
// stays for the modder to pick. A second run finds nothing more to make.
TEST(FixFiles, MakesTheCertainFixesOnly) {
  const std::string file =
      "cAnimalDensity = 20\n[]\n[cCompatibleTerrain]\nv=1\r\nv = 100\ncAnimalDensity = 30\n[cSuitableObjects]\n";
  const FileFindings findings = checkWithFindings(file);
  const MadeFixes made = makeCertainFixes(file, findings);
  EXPECT_EQ(made.bytes,
            "cAnimalDensity = 20\n[cCompatibleTerrain]\nv = 1\r\nv = 100\ncAnimalDensity = 30\n[cSuitableObjects]\n");
  ASSERT_EQ(made.fixes.size(), 2u);
  EXPECT_EQ(made.fixes[0].fix->label, "Remove the [] header on line 2");
  EXPECT_EQ(made.fixes[1].fix->label, "Put a space after the '='");
  EXPECT_EQ(made.fixes[1].finding->id, FindingId::PairNoSpaceAfterEquals);
  const FileFindings again = checkWithFindings(made.bytes);
  EXPECT_TRUE(makeCertainFixes(made.bytes, again).fixes.empty());
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The diff is what patch -p0 and git apply -p0 take, and it makes the same
// bytes as the fixes: a line changed, a line gone, changes far apart in hunks of their
// own, CR LF kept, and a last line without a line feed.
TEST(FixFiles, DiffPatchesToTheFixedBytes) {
  std::string file = "[]\n[B]\r\na = fPlaySetProbIdle\r\na = fPlaySetProbIdle\r\n";
  for (int i = 0; i < 12; ++i) file += "; filler " + std::to_string(i) + "\n";
  file += "[cCompatibleTerrain]\nv = 1\nv=100";
  const FileFindings findings = checkWithFindings(file);
  const MadeFixes made = makeCertainFixes(file, findings);
  ASSERT_EQ(made.fixes.size(), 3u);
  const std::string diff = unifiedDiff("pack/bear.uca", file, made.edits);
  EXPECT_EQ(diff.substr(0, diff.find("@@", 1)), "--- pack/bear.uca\n+++ pack/bear.uca\n");
  EXPECT_NE(diff.find("@@ -1,7 +1,5 @@\n-[]\n [B]\r\n a = fPlaySetProbIdle\r\n-a = fPlaySetProbIdle\r\n"),
            std::string::npos)
      << diff;
  EXPECT_TRUE(diff.ends_with("-v=100\n\\ No newline at end of file\n+v = 100\n\\ No newline at end of file\n")) << diff;
  if (std::system("patch --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no patch here";
  char folder[] = "/tmp/animal-check-diff-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string dir = folder;
  ASSERT_EQ(std::system(("mkdir '" + dir + "/pack'").c_str()), 0);
  std::ofstream(dir + "/pack/bear.uca", std::ios::binary) << file;
  std::ofstream(dir + "/fix.diff", std::ios::binary) << diff;
  EXPECT_EQ(std::system(("cd '" + dir + "' && patch -s -p0 < fix.diff").c_str()), 0);
  EXPECT_EQ(slurp(dir + "/pack/bear.uca"), made.bytes);
  // git apply takes the same diff, outside any repository too.
  std::ofstream(dir + "/pack/bear.uca", std::ios::binary) << file;
  if (std::system("git --version > /dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("cd '" + dir + "' && git apply -p0 fix.diff").c_str()), 0);
    EXPECT_EQ(slurp(dir + "/pack/bear.uca"), made.bytes);
  }
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(FixFiles, NoEditsNoDiff) { EXPECT_EQ(unifiedDiff("a.uca", "v = 1\n", {}), ""); }

}  // namespace
