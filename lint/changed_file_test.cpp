// A file that changes while animal-lint reads it, as an editor's save or a
// sync tool would change it: the linter refuses it as the command line does,
// rather than report findings of neither version, and checks the others.
// A shim preloaded into the built program changes the file right after its
// first read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/checker_process.h"

namespace {

class ChangedFile : public CheckerProcessTest {};

TEST_F(ChangedFile, FileThatChangesWhileItIsReadIsRefusedAndTheRestChecked) {
  const std::string animal = "cFamily = 5100\n[cSuitableObjects]\nv = 1\nv = 2x\n";
  std::filesystem::create_directory(dir_ + "/pack");
  for (const char* how : {"append", "truncate", "rewrite"}) {
    SCOPED_TRACE(how);
    write(dir_ + "/pack/a.uca", animal);
    write(dir_ + "/pack/b.uca", animal);
    const int status = bash(std::string("CHANGE_WHILE_READ=\"$D/pack/a.uca\" CHANGE_HOW=") + how + " LD_PRELOAD='" +
                            CHANGE_WHILE_READ_LIBRARY + "' '" + ANIMAL_LINT_EXE + "' --format=json pack > out 2> err");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(slurp(dir_ + "/err"), "animal-lint: pack/a.uca changed while it was being read\n");
    const std::string out = slurp(dir_ + "/out");
    EXPECT_EQ(out.find("{\"path\": \"pack/a.uca\", \"findings\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"unchecked\": [\n    {\"path\": \"pack/a.uca\", \"message\": \"pack/a.uca changed while it "
                       "was being read\"}\n  ]"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("{\"path\": \"pack/b.uca\", \"findings\": ["), std::string::npos) << out;
  }
}

}  // namespace
