// The checker's inputs failing in the process's surroundings, through the
// built executable: endless devices and pipes, reads that fail, files that
// change while they are read, and standard input at the prompt. Each fault
// ends with status 1, one line on standard error naming the file and the
// reason, and no report at all: the report is only ever written from inputs
// read whole.
#include <gtest/gtest.h>

#include <string>

#include "cli/command_line.h"
#include "support/checker_process.h"

namespace {

const char kAnimal[] = "cFamily = 5200\n[cCompatibleTerrain]\nv = 2\nv = 100\n";
const char kDescription[] = "Brown bears.\n\nThey fish.\n";
// The last line of every complete report.
const char kSummaryLine[] = "Number of animals allowed per exhibit";
const char kPrompt[] = "Which Wildhold animal uca or ai file do you want checked?\n";

class InputFaults : public CheckerProcessTest {
 protected:
  void SetUp() override {
    CheckerProcessTest::SetUp();
    write(dir_ + "/bear.uca", kAnimal);
    write(dir_ + "/bear.txt", kDescription);
  }

  struct Run {
    int status;
    std::string out;
    std::string err;
  };

  // Runs a script whose checker writes to $OUT and $ERR.
  Run runScript(const std::string& script) {
    const int status = bash("OUT=\"$D/out\" ERR=\"$D/err\"\n" + script);
    return {status, slurp(dir_ + "/out"), slurp(dir_ + "/err")};
  }
};

std::string changed(const std::string& path) { return "animal-check: " + path + " changed while it was being read\n"; }

std::string tooLarge(const std::string& path) {
  return "animal-check: " + path + " is longer than 64 MiB, the limit for an input that is not a regular file\n";
}

// An input that is no regular file is read only up to 64 MiB: /dev/zero, an
// endless pipe or FIFO is refused at once rather than fill the memory.
TEST_F(InputFaults, EndlessInputIsRefusedAtTheLimit) {
  struct Case {
    const char* note;
    const char* script;
    std::string err;
  } cases[] = {
      {"the zero device", "\"$EXE\" /dev/zero", tooLarge("/dev/zero")},
      {"an endless pipe", "yes | \"$EXE\" /dev/stdin", tooLarge("/dev/stdin")},
      {"a FIFO fed without end", "mkfifo fifo; yes > fifo & \"$EXE\" fifo", tooLarge("fifo")},
      {"a description from the zero device", "\"$EXE\" bear.uca /dev/zero", tooLarge("/dev/zero")},
      {"one byte over the limit", "head -c $((64 * 1024 * 1024 + 1)) /dev/zero | \"$EXE\" /dev/stdin",
       tooLarge("/dev/stdin")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r = runScript(std::string("timeout 30 bash -c '") + c.script + "' > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  // Exactly the limit is still an input like any other.
  const Run r = runScript("head -c $((64 * 1024 * 1024)) /dev/zero | \"$EXE\" /dev/stdin > \"$OUT\" 2> \"$ERR\"");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find(kSummaryLine), std::string::npos);
}

// A read that fails is not the end of the file: /proc/self/mem opens as a
// regular file whose first read fails.
TEST_F(InputFaults, ReadErrorOfARegularFileEndsTheRun) {
  const Run r = runScript("\"$EXE\" /proc/self/mem > \"$OUT\" 2> \"$ERR\"");
  EXPECT_EQ(r.status, kExitCannotRead);
  EXPECT_EQ(r.err, "animal-check: could not read /proc/self/mem: Input/output error\n");
  EXPECT_EQ(r.out, "");
}

// Read errors injected by strace on the one file named with -P, so the
// loader's own reads are not counted: at the first read, at the read after
// the whole file was read (the reading fails part-way), in the description,
// and in a FIFO.
TEST_F(InputFaults, InjectedReadErrorsGiveNoReport) {
  if (bash("strace -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
  const std::string animal = dir_ + "/bear.uca";
  const std::string description = dir_ + "/bear.txt";
  // LeakSanitizer cannot run under a tracer; the sanitizer build needs it off.
  const std::string untraceable = "export ASAN_OPTIONS=detect_leaks=0\n";
  struct Case {
    const char* note;
    const char* setup;
    std::string traced;
    std::string inject;
    std::string args;
    std::string err;
  } cases[] = {
      {"first read", "", animal, "read:error=EIO:when=1", "bear.uca", "could not read bear.uca: Input/output error\n"},
      {"part-way", "", animal, "read:error=EIO:when=2", "bear.uca", "could not read bear.uca: Input/output error\n"},
      {"description", "", description, "read:error=EIO:when=1", "bear.uca bear.txt",
       "could not read bear.txt: Input/output error\n"},
      {"a FIFO", "mkfifo fifo; cat bear.uca > fifo &", dir_ + "/fifo", "read:error=EIO:when=1", "fifo",
       "could not read fifo: Input/output error\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r =
        runScript(untraceable + c.setup + "\nstrace -o /dev/null -qq -P '" + c.traced +
                  "' -e trace=read -e inject=" + c.inject + " \"$EXE\" " + c.args + " > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.err, "animal-check: " + c.err);
    EXPECT_EQ(r.out, "");
  }
}

// A file that an editor saves or a sync tool rewrites while it is read would
// give a report of neither version. A shim preloaded into the checker
// changes the file right after the checker's first read of it; the run is
// refused, with no report.
TEST_F(InputFaults, FileThatChangesWhileItIsReadIsRefused) {
  const std::string preload = std::string("LD_PRELOAD='") + CHANGE_WHILE_READ_LIBRARY + "' ";
  struct Case {
    const char* note;
    const char* target;
    const char* how;
    const char* args;
  } cases[] = {
      {"animal file grown", "bear.uca", "append", "bear.uca"},
      {"animal file cut to half", "bear.uca", "truncate", "bear.uca"},
      {"animal file rewritten in place, its size kept", "bear.uca", "rewrite", "bear.uca"},
      {"description rewritten", "bear.txt", "rewrite", "bear.uca bear.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    write(dir_ + "/bear.uca", kAnimal);
    write(dir_ + "/bear.txt", kDescription);
    const Run r = runScript(std::string("CHANGE_WHILE_READ=\"$D/") + c.target + "\" CHANGE_HOW=" + c.how + " " +
                            preload + "\"$EXE\" " + c.args + " > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.err, changed(c.target));
    EXPECT_EQ(r.out, "");
    EXPECT_NE(slurp(dir_ + "/" + c.target), c.target == std::string("bear.uca") ? kAnimal : kDescription);
  }
  // A file the shim leaves alone gives the report it gives without it.
  write(dir_ + "/bear.uca", kAnimal);
  const Run plain = runScript("\"$EXE\" bear.uca bear.txt > \"$OUT\" 2> \"$ERR\"");
  const Run shimmed = runScript("CHANGE_WHILE_READ=\"$D/other.uca\" CHANGE_HOW=append " + preload +
                                "\"$EXE\" bear.uca bear.txt > \"$OUT\" 2> \"$ERR\"");
  EXPECT_EQ(plain.status, kExitOk);
  EXPECT_EQ(shimmed.status, kExitOk);
  EXPECT_EQ(shimmed.out, plain.out);
  EXPECT_NE(plain.out.find(kSummaryLine), std::string::npos);
}

// A large sparse file cut short while the checker is well into reading it:
// the reading ends before the size the file had, which is not its end.
TEST_F(InputFaults, LargeFileTruncatedWhileReadIsRefused) {
  const Run r = runScript(R"sh(
# The file size limit is inherited: one below 8 GiB cannot be raised.
limit=$(ulimit -f)
[ "$limit" = unlimited ] || [ "$limit" -ge $((8 * 1024 * 1024)) ] || exit 99
truncate -s 8G big.uca
"$EXE" big.uca > "$OUT" 2> "$ERR" &
checker=$!
cut=no
for try in $(seq 3000); do
  for fd in /proc/$checker/fd/*; do
    [ "$(readlink "$fd")" = "$D/big.uca" ] || continue
    at=$(awk '/^pos:/ { print $2 }' "/proc/$checker/fdinfo/${fd##*/}" 2>/dev/null)
    if [ "${at:-0}" -gt $((16 * 1024 * 1024)) ]; then
      truncate -s 1M big.uca
      cut=yes
      break 2
    fi
  done
  sleep 0.01
done
[ $cut = yes ] || kill $checker
wait $checker)sh");
  if (r.status == 99) GTEST_SKIP() << "the file size limit (ulimit -f) is below 8 GiB";
  EXPECT_EQ(r.status, kExitCannotRead);
  EXPECT_EQ(r.err, changed("big.uca"));
  EXPECT_EQ(r.out, "");
}

// Standard input at the prompt as a script or a careless user gives it: what
// is read of a line is bounded and nothing after the line is read, a read
// error is told with its reason, and a prompt that cannot be written is not
// followed by any reading.
TEST_F(InputFaults, PromptReadsABoundedLineAndNothingAfterIt) {
  const Run report = runScript("\"$EXE\" bear.uca > \"$OUT\"");
  ASSERT_EQ(report.status, kExitOk);
  const std::string refused = " could not be opened,\n";
  struct Case {
    const char* note;
    const char* script;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {"the zero device: its first 4096 bytes are named", "\"$EXE\" < /dev/zero", kExitCannotOpen,
       kPrompt + ("File " + std::string(4096, '\0') + "...") + refused, ""},
      {"an endless line from a pipe", "yes | tr -d \"\\n\" | \"$EXE\"", kExitCannotOpen,
       kPrompt + ("File " + std::string(4096, 'y') + "...") + refused, ""},
      {"/dev/stdin typed in front of the file it is", "{ echo /dev/stdin; cat bear.uca; } | \"$EXE\"", kExitOk,
       kPrompt + report.out, ""},
      {"standard input closed", "\"$EXE\" <&-", kExitCannotRead, kPrompt,
       "animal-check: could not read standard input: Bad file descriptor\n"},
      {"standard input that fails to read", "\"$EXE\" < .", kExitCannotRead, kPrompt,
       "animal-check: could not read standard input: Is a directory\n"},
      {"a prompt that cannot be written", "\"$EXE\" < /dev/zero > /dev/full", kExitCannotWrite, "",
       "animal-check: could not write the report: No space left on device\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r =
        runScript(std::string("rm -f \"$OUT\"; timeout 30 bash -c '") + c.script + "' > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
