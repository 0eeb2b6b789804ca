// What reaches a terminal, through the built executable on a pseudo-terminal:
// control characters from the files and names the checker was given are
// shown there, and kept byte for byte in files and pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "io/visible_text.h"
#include "support/checker_process.h"
#include "support/temp_stream.h"

namespace {

// A cName that would retitle the window and clear the screen, a carriage
// return that would let the next text overwrite the line, and DEL.
const char kAnimal[] =
    "cFamily = 5200\ncName = \033]0;owned\007Bear\033[2J\rfake\x7f\n[cCompatibleTerrain]\nv = 2\nv = 100\n";
const char kDescription[] = "\033[31mRed\tbear.\033[0m\n\nIt fishes.\n";

std::string visible(const std::string& text) {
  return capture([&](std::FILE* out) { writeVisible(text, out); });
}

// Lowers the soft limit of the files a process may write to at most limit,
// which any process may; a limit already lower stays.
bool lowerFileSizeLimit(rlim_t limit) {
  rlimit fileSize{};
  if (getrlimit(RLIMIT_FSIZE, &fileSize) != 0) return false;
  if (fileSize.rlim_cur != RLIM_INFINITY && fileSize.rlim_cur <= limit) return true;
  fileSize.rlim_cur = limit;
  return setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
}

class TerminalOutput : public CheckerProcessTest {
 protected:
  void SetUp() override {
    CheckerProcessTest::SetUp();
    write(dir_ + "/bear.uca", kAnimal);
    write(dir_ + "/bear.txt", kDescription);
  }

  struct Run {
    int status;
    std::string terminal;  // what the terminal received
    std::string out;       // standard output when it is not the terminal
    std::string err;       // standard error when it is not the terminal
  };

  enum Streams { kOut = 1, kErr = 2 };

  // The largest file the checker may write, as ulimit -f sets it: a test
  // that needs a limit lowers the inherited one to this; infinity keeps the
  // inherited limit, which a user may not raise.
  rlim_t fileSizeLimit_ = RLIM_INFINITY;

  // Runs the checker in the scratch folder with the given streams on a
  // pseudo-terminal and the others in files; typed is its standard input.
  // The terminal passes bytes as they are written (no CR added before LF).
  Run runOnTerminal(const std::vector<std::string>& args, int onTerminal, const std::string& typed = "") {
    write(dir_ + "/typed", typed);
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master, 0);
    EXPECT_EQ(grantpt(master), 0);
    EXPECT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    EXPECT_GE(terminal, 0);
    termios mode{};
    EXPECT_EQ(tcgetattr(terminal, &mode), 0);
    mode.c_oflag &= ~OPOST;
    EXPECT_EQ(tcsetattr(terminal, TCSANOW, &mode), 0);
    std::vector<std::string> argv = {ANIMAL_CHECK_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char*> pointers;
      for (std::string& arg : argv) pointers.push_back(arg.data());
      pointers.push_back(nullptr);
      const int in = open((dir_ + "/typed").c_str(), O_RDONLY);
      auto file = [&](const char* name) { return open((dir_ + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600); };
      const int out = (onTerminal & kOut) ? terminal : file("/out");
      const int err = (onTerminal & kErr) ? terminal : file("/err");
      if (chdir(dir_.c_str()) != 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
          !lowerFileSizeLimit(fileSizeLimit_)) {
        _exit(126);
      }
      execv(pointers[0], pointers.data());
      _exit(127);
    }
    close(terminal);
    Run run{};
    char block[4096];
    for (;;) {
      const ssize_t got = read(master, block, sizeof block);
      if (got > 0) {
        run.terminal.append(block, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        break;  // EIO once the checker has closed its end
      }
    }
    close(master);
    int raw = 0;
    EXPECT_EQ(waitpid(child, &raw, 0), child);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (!(onTerminal & kOut)) run.out = slurp(dir_ + "/out");
    if (!(onTerminal & kErr)) run.err = slurp(dir_ + "/err");
    return run;
  }
};

// The report on a terminal is the report a file gets, with each control
// character other than tab and line feed shown instead of sent.
TEST_F(TerminalOutput, ReportShowsControlCharactersOnATerminalOnly) {
  const Run toFile = runOnTerminal({"bear.uca", "bear.txt"}, 0);
  ASSERT_EQ(toFile.status, kExitOk);
  ASSERT_NE(toFile.out.find("\033]0;owned\007Bear\033[2J\rfake\x7f description:\n\033[31mRed\tbear."),
            std::string::npos)
      << toFile.out;
  EXPECT_EQ(toFile.terminal, "");
  const Run onTerminal = runOnTerminal({"bear.uca", "bear.txt"}, kOut);
  EXPECT_EQ(onTerminal.status, kExitOk);
  EXPECT_EQ(onTerminal.terminal, visible(toFile.out));
  EXPECT_NE(onTerminal.terminal.find("^[]0;owned^GBear^[[2J^Mfake^? description:\n^[[31mRed\tbear.^[[0m\n"),
            std::string::npos);
  EXPECT_EQ(onTerminal.err, "");
}

// Names the checker was given, in its messages on standard output and
// standard error: shown on a terminal, kept as given in a file.
TEST_F(TerminalOutput, NamesInMessagesShowControlCharactersOnATerminalOnly) {
  const std::string zero = "zero\033[2J";  // a name for /dev/zero
  const std::string c1Zero =
      "zero\xc2\x9b"
      "2J";
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/" + zero).c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ + "/" + c1Zero).c_str()), 0);
  const std::string tooLarge = " is longer than 64 MiB, the limit for an input that is not a regular file\n";
  const char prompt[] = "Which Wildhold animal uca or ai file do you want checked?\n";
  struct Case {
    const char* note;
    std::vector<std::string> args;
    std::string typed;
    int onTerminal;
    std::string terminal;
    std::string out;
    std::string err;
  } cases[] = {
      {"a missing file named on the command line",
       {"\033[2Jnone"},
       "",
       kOut,
       "File ^[[2Jnone could not be opened,\n",
       "",
       ""},
      {"a missing file typed at the prompt",
       {},
       "\033]0;x\007\n",
       kOut,
       std::string(prompt) + "File ^[]0;x^G could not be opened,\n",
       "",
       ""},
      {"the same, to a file",
       {},
       "\033]0;x\007\n",
       0,
       "",
       std::string(prompt) + "File \033]0;x\007 could not be opened,\n",
       ""},
      {"an input fault on a terminal's standard error", {zero}, "", kErr, "animal-check: zero^[[2J" + tooLarge, "", ""},
      {"the same with standard error in a file", {zero}, "", kOut, "", "", "animal-check: " + zero + tooLarge},
      {"a C1 control in a name", {c1Zero}, "", kErr, "animal-check: zeroM-^[2J" + tooLarge, "", ""},
      {"an input fault of a typed path", {}, zero + "\n", kErr, "animal-check: zero^[[2J" + tooLarge, prompt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r = runOnTerminal(c.args, c.onTerminal, c.typed);
    EXPECT_EQ(r.terminal, c.terminal);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// C1 controls in UTF-8 (C2 9B is CSI), and lone bytes 80 to 9F, are shown
// on a terminal, whose form the file's bytes never take; letters whose UTF-8
// holds such bytes stay as they are.
TEST_F(TerminalOutput, C1ControlsAreShownOnATerminalAndUtf8LettersKept) {
  write(dir_ + "/c1.uca",
        "cFamily = 5200\ncName = \xc2\x9b"
        "2KOk\xc2\x9b"
        "1A\x9b"
        "2J Ko\xc4\x9b"
        "\n[cCompatibleTerrain]\nv = 2\n");
  write(dir_ + "/c1.txt", "No problems found.\xc2\x85\n");
  const Run toFile = runOnTerminal({"c1.uca", "c1.txt"}, 0);
  ASSERT_EQ(toFile.status, kExitOk);
  ASSERT_NE(toFile.out.find("\xc2\x9b"
                            "2KOk\xc2\x9b"
                            "1A\x9b"
                            "2J Ko\xc4\x9b description:\nNo problems found.\xc2\x85\n"),
            std::string::npos);
  const Run onTerminal = runOnTerminal({"c1.uca", "c1.txt"}, kOut);
  EXPECT_EQ(onTerminal.status, kExitOk);
  EXPECT_EQ(onTerminal.terminal, visible(toFile.out));
  EXPECT_NE(onTerminal.terminal.find("M-^[2KOkM-^[1AM-^[2J Ko\xc4\x9b description:\nNo problems found.M-^E\n"),
            std::string::npos);
}

// On a terminal the report is shown as it is made, with nothing of it kept
// on the way: a report far larger than the files the checker may write
// reaches the terminal whole.
TEST_F(TerminalOutput, ReportOfAnySizeReachesTheTerminal) {
  std::string animal = "cFamily = 5200\ncName = Big\033[2J\n[cCompatibleTerrain]\n";
  for (int i = 0; i < 100000; ++i) animal += "v=\n";
  write(dir_ + "/big.uca", animal);
  const Run toFile = runOnTerminal({"big.uca"}, 0);
  ASSERT_EQ(toFile.status, kExitOk);
  ASSERT_GT(toFile.out.size(), std::size_t{4} << 20);
  fileSizeLimit_ = 1 << 20;
  const Run r = runOnTerminal({"big.uca"}, kOut);
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_TRUE(r.terminal == visible(toFile.out)) << r.terminal.size() << " bytes reached the terminal";
  EXPECT_EQ(r.err, "");
}

// Run by hand, the checker tells the file's notes on standard error after
// the report, each with its line as animal-lint writes it, then where every
// finding's line is told. Standard output is the report alone, and standard
// error in a file or a pipe gets nothing.
TEST_F(TerminalOutput, NotesFollowTheReportOnATerminal) {
  write(dir_ + "/fox.uca", "cFamilly = 5200\nV = 1\n");
  const Run toFiles = runOnTerminal({"fox.uca"}, 0);
  ASSERT_EQ(toFiles.status, kExitOk);
  EXPECT_EQ(toFiles.err, "");
  const std::string notes =
      "fox.uca:1: note: cFamilly is not a setting the checker reads; did you mean cFamily? [misspelt-key]\n"
      "fox.uca:2: note: 'V' is not read as a pair line; only a lower-case v is. [upper-case-v]\n"
      "animal-check: for the line of every finding, run animal-lint fox.uca, or open the file in the page "
      "animal-check.html\n";
  const Run errOnly = runOnTerminal({"fox.uca"}, kErr);
  EXPECT_EQ(errOnly.status, kExitOk);
  EXPECT_EQ(errOnly.out, toFiles.out);
  EXPECT_EQ(errOnly.terminal, notes);
  const Run both = runOnTerminal({"fox.uca"}, kOut | kErr);
  EXPECT_EQ(both.status, kExitOk);
  EXPECT_EQ(both.terminal, toFiles.out + notes);
}

}  // namespace
