// What animal-lint's text form looks like on a terminal, through the built
// program on a pseudo-terminal (script(1) gives it one): coloured as
// compilers colour, unless NO_COLOR or a dumb terminal says otherwise, and
// with the control characters of the files shown, not obeyed.
#include <gtest/gtest.h>

#include <string>

#include "support/checker_process.h"

namespace {

class TerminalColour : public CheckerProcessTest {
 protected:
  void SetUp() override {
    CheckerProcessTest::SetUp();
    if (std::system("command -v script >/dev/null") != 0) GTEST_SKIP() << "script(1) is needed (package bsdutils)";
    // A finding about a line, and an escape sequence in a value.
    write(dir_ + "/bear.uca", "[cSuitableObjects]\nv = 1\nv = 1\033[2J\n");
  }

  // The program's output with standard output on a terminal (env are
  // variables for it), its CR LF line ends back to LF.
  std::string onTerminal(const std::string& env, const std::string& args) {
    const std::string command = env + " '" + ANIMAL_LINT_EXE + "' " + args;
    EXPECT_EQ(bash("script -qec \"" + command + "\" /dev/null </dev/null | tr -d '\\r' >out"), 0);
    return slurp(dir_ + "/out");
  }
  std::string toFile(const std::string& args) {
    bash(std::string("'") + ANIMAL_LINT_EXE + "' " + args + " >out");
    return slurp(dir_ + "/out");
  }
};

constexpr char kColouredWarning[] = "\033[1mbear.uca:3:\033[0m \033[1;35mwarning:\033[0m ";

TEST_F(TerminalColour, TerminalGetsColourAndVisibleControls) {
  const std::string shown = onTerminal("TERM=xterm NO_COLOR=", "bear.uca");
  EXPECT_NE(shown.find(kColouredWarning), std::string::npos) << shown;
  EXPECT_NE(shown.find("value of '1^[[2J' is not a valid number."), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\033[2J"), std::string::npos);
}

TEST_F(TerminalColour, NoColourWhenAskedOrTheTerminalCannot) {
  for (const char* env : {"TERM=xterm NO_COLOR=1", "TERM=dumb", "TERM="}) {
    const std::string shown = onTerminal(env, "bear.uca");
    EXPECT_EQ(shown.find("\033["), std::string::npos) << env << ":\n" << shown;
    EXPECT_NE(shown.find("bear.uca:3: warning: 'v =' value of '1^[[2J'"), std::string::npos) << env;
  }
  EXPECT_EQ(onTerminal("TERM=xterm", "--color=never bear.uca").find("\033[1m"), std::string::npos);
  EXPECT_NE(onTerminal("TERM=dumb NO_COLOR=1", "--color=always bear.uca").find(kColouredWarning), std::string::npos);
}

// A file or a pipe gets the bytes as they are, colour only when asked for;
// colour is read as a terminal reads it (less -R, a CI log), so with it
// the file's controls are shown, and cannot erase the line above.
TEST_F(TerminalColour, FileGetsPlainBytesAndColourShowsControls) {
  const std::string plain = toFile("bear.uca");
  EXPECT_NE(plain.find("bear.uca:3: warning: 'v =' value of '1\033[2J' is not a valid number."), std::string::npos)
      << plain;
  EXPECT_EQ(plain.find("\033[1m"), std::string::npos);
  const std::string coloured = toFile("--color=always bear.uca");
  EXPECT_NE(coloured.find(kColouredWarning), std::string::npos);
  EXPECT_NE(coloured.find("value of '1^[[2J' is not a valid number."), std::string::npos) << coloured;
  EXPECT_EQ(coloured.find("1\033[2J"), std::string::npos);
}

}  // namespace
