#include "cli/own_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_stream.h"

namespace {

struct DropCase {
  std::vector<std::string> dropped;  // in the order Explorer hands them over
  std::vector<std::string> checked;  // the arguments the check then sees
};

TEST(OwnConsole, TheAnimalFileOfTwoDroppedFilesComesFirst) {
  const DropCase cases[] = {
      {{"panda.txt", "panda.uca"}, {"panda.uca", "panda.txt"}},  // description first: swapped
      {{"notes.txt", "OTTER.AI"}, {"OTTER.AI", "notes.txt"}},    // the extension in any case
      {{"panda.uca", "panda.txt"}, {"panda.uca", "panda.txt"}},  // already in order
      {{"a.uca", "b.ai"}, {"a.uca", "b.ai"}},                    // both animal files: the first stays first
      {{"a.txt", "b.txt"}, {"a.txt", "b.txt"}},                  // neither: left as given
      {{"x.uca.txt", "y.ua"}, {"x.uca.txt", "y.ua"}},            // only the real ending counts
      {{"a.txt", "ai"}, {"a.txt", "ai"}},                        // a name that is only the letters
      {{"a.txt", "b.uca", "c.ai"}, {"a.txt", "b.uca", "c.ai"}},  // three: not a drop of animal and text
  };
  for (const DropCase& c : cases) {
    std::vector<std::string> args = {"animal-check.exe"};
    args.insert(args.end(), c.dropped.begin(), c.dropped.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    putAnimalFileFirst(static_cast<int>(args.size()), argv.data());
    std::vector<std::string> seen(argv.begin() + 1, argv.end() - 1);
    EXPECT_EQ(seen, c.checked) << c.dropped[0] << " " << c.dropped[1];
  }
}

TEST(OwnConsole, WaitForEnterReadsOneLineOnly) {
  TempStream in("\nleft for later\n"), out;
  waitForEnter(in.get(), out.get());
  EXPECT_EQ(out.contents(), "\nPress Enter to close.\n");
  EXPECT_EQ(std::fgetc(in.get()), 'l');
}

TEST(OwnConsole, WaitForEnterEndsAtTheEndOfInput) {
  TempStream in("no line feed"), out;
  waitForEnter(in.get(), out.get());
  EXPECT_EQ(std::fgetc(in.get()), EOF);
}

}  // namespace
