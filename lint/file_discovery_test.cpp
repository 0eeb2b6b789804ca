#include "lint/file_discovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class FileDiscovery : public ScratchFolderTest {
 protected:
  static void touch(const fs::path& path) {
    fs::create_directories(path.parent_path().empty() ? "." : path.parent_path());
    std::ofstream(path) << "x = 1\n";
  }

  // Each target as "shown" or "shown + description", or "shown !fault".
  static std::vector<std::string> listed(const std::vector<std::string>& paths) {
    std::vector<std::string> lines;
    for (const LintTarget& target : findLintTargets(paths)) {
      std::string line = target.shown;
      if (!target.shownDescription.empty()) line += " + " + target.shownDescription;
      if (target.fault == PathFault::CannotRead) line += " !cannot-read";
      if (target.fault == PathFault::NotAFile) line += " !not-a-file";
      lines.push_back(line);
    }
    return lines;
  }
};

// A pack as modders keep them: subfolders, extensions in any case,
// descriptions beside their animals, other files left alone; the order is
// the tree's, folder by folder.
TEST_F(FileDiscovery, FolderIsSearchedThroughItsSubfolders) {
  for (const char* file : {"pack/Bison.UCA", "pack/bison.txt", "pack/red fox.ai", "pack/sub/otter.uca",
                           "pack/sub/otter.TXT", "pack/sub/deeper/Emu.Ai", "pack/sub-x.uca", "pack/notes.txt",
                           "pack/readme.md", "pack/sub/otter.bak", "pack/uca", "pack/a.uca.txt"}) {
    touch(file);
  }
  EXPECT_EQ(listed({"pack"}), (std::vector<std::string>{
                                  "pack/Bison.UCA + pack/bison.txt",
                                  "pack/red fox.ai",
                                  "pack/sub/deeper/Emu.Ai",
                                  "pack/sub/otter.uca + pack/sub/otter.TXT",
                                  "pack/sub-x.uca",
                              }));
  // The same files, however the folder is written.
  EXPECT_EQ(listed({"./pack/"}), listed({"pack"}));
  EXPECT_EQ(listed({dir_.string() + "/pack"}).front(),
            (dir_ / "pack/Bison.UCA").string() + " + " + (dir_ / "pack/bison.txt").string());
}

// Only a description in the same folder belongs to an animal.
TEST_F(FileDiscovery, DescriptionMustStandBesideItsAnimal) {
  touch("pack/sub/emu.uca");
  touch("pack/emu.txt");
  touch("pack/sub/emu.description.txt");
  EXPECT_EQ(listed({"pack"}), std::vector<std::string>{"pack/sub/emu.uca"});
}

// Named files are checked whatever their names, paired with their
// descriptions too; a file reached twice is checked once.
TEST_F(FileDiscovery, NamedFilesAreCheckedOnceWhateverTheirNames) {
  touch("emu.uca");
  touch("EMU.txt");
  touch("pack/b.uca");
  touch("pack/animal.cfg");
  EXPECT_EQ(listed({"pack/animal.cfg", "emu.uca", "pack", "./pack/b.uca", "pack/b.uca"}),
            (std::vector<std::string>{"emu.uca + EMU.txt", "pack/animal.cfg", "pack/b.uca"}));
}

// A path that is not there is told, in order, and the rest still found; a
// FIFO in a folder is not opened, since opening it would wait for a writer;
// a link that leads nowhere is tried, so its fault is told; a link to a
// folder is not entered, so a link back up the tree ends nowhere.
TEST_F(FileDiscovery, FaultsAreTargetsToTellNotToCheck) {
  touch("pack/a.uca");
  ASSERT_EQ(mkfifo("pack/pipe.uca", 0600), 0);
  fs::create_symlink("gone.uca", "pack/broken.uca");
  fs::create_directory_symlink("..", "pack/up");
  fs::create_directory_symlink(".", "pack/loop.uca");
  EXPECT_EQ(listed({"missing", "pack"}), (std::vector<std::string>{
                                             "missing !cannot-read",
                                             "pack/a.uca",
                                             "pack/broken.uca",
                                             "pack/pipe.uca !not-a-file",
                                         }));
  const std::vector<LintTarget> missing = findLintTargets({"missing"});
  EXPECT_EQ(missing.at(0).error, std::make_error_code(std::errc::no_such_file_or_directory));
}

TEST_F(FileDiscovery, FolderThatCannotBeListedIsAFault) {
  touch("pack/a.uca");
  touch("pack/locked/b.uca");
  fs::permissions("pack/locked", fs::perms::none);
  if (access("pack/locked", R_OK) == 0) {
    fs::permissions("pack/locked", fs::perms::owner_all);
    GTEST_SKIP() << "run as root, who reads every folder";
  }
  const std::vector<std::string> found = listed({"pack"});
  fs::permissions("pack/locked", fs::perms::owner_all);
  EXPECT_EQ(found, (std::vector<std::string>{"pack/a.uca", "pack/locked !cannot-read"}));
}

TEST(AnimalFileName, ExtensionIsUcaOrAiInAnyCase) {
  for (const char* name : {"a.uca", "a.UCA", "a.Uca", "a.ai", "A.AI", "x.y.aI"}) {
    EXPECT_TRUE(isAnimalFileName(name)) << name;
  }
  for (const char* name : {"a.txt", "a.ucaa", "uca", ".uca", "a.ai~", "a.uca.bak", "a"})
    EXPECT_FALSE(isAnimalFileName(name)) << name;
}

}  // namespace
