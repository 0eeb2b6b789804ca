// The checker's inputs failing in the process's surroundings, through the
// built executable: endless devices and pipes, scratch folders that cannot
// hold the copy, reads and rewinds that fail, files that change while they
// are read, and standard input at the prompt. Each fault ends with status 1,
// one line on standard error naming the file and the reason, and never a
// complete report of something else.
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
    ASSERT_EQ(bash("mkdir scratch"), 0);
  }

  struct Run {
    int status;
    std::string out;
    std::string err;
  };

  // Runs a script whose checker writes to $OUT and $ERR, with TMPDIR set to
  // $D/scratch unless the script sets it itself.
  Run runScript(const std::string& script) {
    const int status = bash("OUT=\"$D/out\" ERR=\"$D/err\"\nexport TMPDIR=\"$D/scratch\"\n" + script);
    return {status, slurp(dir_ + "/out"), slurp(dir_ + "/err")};
  }

  std::string scratchListing() { return runScript("ls -A \"$D/scratch\" > \"$D/out\"").out; }
};

std::string changed(const std::string& path) { return "animal-check: " + path + " changed while it was being read\n"; }

std::string tooLarge(const std::string& path) {
  return "animal-check: " + path + " is longer than 64 MiB, the limit for an input that is not a regular file\n";
}

// An input that is no regular file is copied so it can be read twice, but
// only up to 64 MiB: /dev/zero, an endless pipe or FIFO is refused at once
// (before, it filled the disk) and leaves nothing in the scratch folder.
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
    // A checker that copied without bound would fill the disk; the file size
    // limit, twice the checker's own, stops it quickly instead.
    const Run r = runScript(std::string("ulimit -f $((128 * 1024)); timeout 30 bash -c '") + c.script +
                            "' > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(scratchListing(), "");
  }
  // Exactly the limit is still an input like any other.
  const Run r = runScript("head -c $((64 * 1024 * 1024)) /dev/zero | \"$EXE\" /dev/stdin > \"$OUT\" 2> \"$ERR\"");
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find(kSummaryLine), std::string::npos);
}

// The scratch copy lives in $TMPDIR, or /tmp when it is unset or empty; it
// is private (mode 0600) and its name is gone while the checker still reads
// it, so nothing is left however the run ends. The checker is held reading a
// FIFO while its open files are looked at.
TEST_F(InputFaults, ScratchCopyIsPrivateAndNamelessInTmpdir) {
  struct Case {
    const char* note;
    const char* setting;
    std::string folder;
  } cases[] = {
      {"TMPDIR set", "export TMPDIR=\"$D/scratch\"", dir_ + "/scratch"},
      {"TMPDIR unset", "unset TMPDIR", "/tmp"},
      {"TMPDIR empty", "export TMPDIR=", "/tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r = runScript(std::string(c.setting) + R"sh(
rm -f in; mkfifo in
exec 3<> in
"$EXE" in 3>&- > "$D/report" 2> "$ERR" &
checker=$!
printf '%s' 'cFamily = 5200' >&3
for try in $(seq 200); do
  for fd in /proc/$checker/fd/*; do
    case "$(readlink "$fd")" in
      */animal-check-??????" (deleted)")
        printf '%s %s\n' "$(readlink "$fd")" "$(stat -L -c %a "$fd")" > "$OUT"
        break 2;;
    esac
  done
  sleep 0.05
done
exec 3>&-
wait $checker)sh");
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.err, "");
    const std::string prefix = c.folder + "/animal-check-";
    EXPECT_EQ(r.out.substr(0, prefix.size()), prefix) << r.out;
    EXPECT_TRUE(r.out.ends_with(" (deleted) 600\n")) << r.out;
    EXPECT_EQ(scratchListing(), "");
  }
}

// A scratch copy that cannot be made or written in full is an error with its
// reason, for the animal file (before: "could not be opened" without one) and
// for the description (before: left out without a word, status 0). The size
// limit (ulimit -f counts KiB) stands in for a full disk.
TEST_F(InputFaults, ScratchCopyThatCannotBeWrittenIsAnError) {
  const std::string inScratch = " to a scratch file in " + dir_ + "/scratch: ";
  struct Case {
    const char* note;
    const char* script;
    std::string err;
  } cases[] = {
      {"animal file, scratch folder full", "head -c 5000 /dev/zero | (ulimit -f 1; \"$EXE\" /dev/stdin)",
       "animal-check: could not copy /dev/stdin" + inScratch + "File too large\n"},
      {"description, scratch folder full", "head -c 5000 /dev/zero | (ulimit -f 1; \"$EXE\" bear.uca /dev/stdin)",
       "animal-check: could not copy /dev/stdin" + inScratch + "File too large\n"},
      {"scratch folder missing", "rmdir scratch; cat bear.uca | \"$EXE\" /dev/stdin",
       "animal-check: could not copy /dev/stdin" + inScratch + "No such file or directory\n"},
      {"scratch folder a file", "rmdir scratch; touch scratch; \"$EXE\" bear.uca <(cat bear.txt)",
       "animal-check: could not copy /dev/fd/63" + inScratch + "Not a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r =
        runScript(std::string("rm -rf scratch; mkdir scratch\n") + "{ " + c.script + "; } > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// A read that fails is not the end of the file: /proc/self/mem opens as a
// regular file whose first read fails.
TEST_F(InputFaults, ReadErrorOfARegularFileEndsTheRun) {
  const Run r = runScript("\"$EXE\" /proc/self/mem > \"$OUT\" 2> \"$ERR\"");
  EXPECT_EQ(r.status, kExitCannotRead);
  EXPECT_EQ(r.err, "animal-check: could not read /proc/self/mem: Input/output error\n");
  EXPECT_EQ(r.out.find(kSummaryLine), std::string::npos);
}

// Read and seek errors injected by strace on the one file named with -P, so
// the loader's own reads are not counted: the first reading, the second
// (its first read comes after as many reads as a clean run makes before its
// rewind), the rewind, the description, and a FIFO being copied.
TEST_F(InputFaults, InjectedReadAndSeekErrorsEndTheRun) {
  if (bash("strace -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
  const std::string animal = dir_ + "/bear.uca";
  const std::string description = dir_ + "/bear.txt";
  // LeakSanitizer cannot run under a tracer; the sanitizer build needs it off.
  const std::string untraceable = "export ASAN_OPTIONS=detect_leaks=0\n";
  const Run clean = runScript(untraceable + "strace -o \"$ERR\" -qq -P \"$D/bear.uca\" -e trace=read,lseek " +
                              "\"$EXE\" bear.uca > \"$OUT\"");
  ASSERT_EQ(clean.status, 0);
  const std::size_t rewind = clean.err.find("lseek(");
  ASSERT_NE(rewind, std::string::npos) << clean.err;
  int readsBeforeRewind = 0;
  for (std::size_t at = clean.err.find("read("); at < rewind; at = clean.err.find("read(", at + 1)) ++readsBeforeRewind;
  const std::string secondReading = std::to_string(readsBeforeRewind + 1);
  struct Case {
    const char* note;
    const char* setup;
    std::string traced;
    std::string inject;
    std::string args;
    std::string err;
  } cases[] = {
      {"first reading", "", animal, "read:error=EIO:when=1", "bear.uca",
       "could not read bear.uca: Input/output error\n"},
      {"second reading", "", animal, "read:error=EIO:when=" + secondReading, "bear.uca",
       "could not read bear.uca: Input/output error\n"},
      {"rewind", "", animal, "lseek:error=EIO:when=1", "bear.uca",
       "could not go back to the start of bear.uca: Input/output error\n"},
      {"description's first line", "", description, "read:error=EIO:when=1", "bear.uca bear.txt",
       "could not read bear.txt: Input/output error\n"},
      {"description's rewind", "", description, "lseek:error=EIO:when=1", "bear.uca bear.txt",
       "could not read bear.txt: Input/output error\n"},
      {"a FIFO while it is copied", "mkfifo fifo; cat bear.uca > fifo &", dir_ + "/fifo", "read:error=EIO:when=1",
       "fifo", "could not read fifo: Input/output error\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r =
        runScript(untraceable + c.setup + "\nstrace -o /dev/null -qq -P '" + c.traced +
                  "' -e trace=read,lseek -e inject=" + c.inject + " \"$EXE\" " + c.args + " > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.err, "animal-check: " + c.err);
    EXPECT_EQ(r.out.find(kSummaryLine), std::string::npos);
  }
}

// A file that an editor saves or a sync tool rewrites while it is checked
// would get the first findings of one version and the summary of another.
// A shim preloaded into the checker changes the file at the moment the
// checker goes back to its start; the run is refused then, or as soon as the
// second reading shows it, never with a summary.
TEST_F(InputFaults, FileThatChangesBetweenItsReadingsIsRefused) {
  const std::string preload = std::string("LD_PRELOAD='") + CHANGE_ON_REWIND_LIBRARY + "' ";
  struct Case {
    const char* note;
    const char* target;
    const char* how;
    const char* args;
  } cases[] = {
      {"animal file grown", "bear.uca", "append", "bear.uca"},
      {"animal file cut to half", "bear.uca", "truncate", "bear.uca"},
      {"animal file rewritten in place, its size kept", "bear.uca", "rewrite", "bear.uca"},
      {"description rewritten before its paragraphs are counted", "bear.txt", "rewrite", "bear.uca bear.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    write(dir_ + "/bear.uca", kAnimal);
    write(dir_ + "/bear.txt", kDescription);
    const Run r = runScript(std::string("CHANGE_ON_REWIND=\"$D/") + c.target + "\" CHANGE_HOW=" + c.how + " " +
                            preload + "\"$EXE\" " + c.args + " > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, kExitCannotRead);
    EXPECT_EQ(r.err, changed(c.target));
    EXPECT_EQ(r.out.find(kSummaryLine), std::string::npos) << r.out;
    EXPECT_NE(slurp(dir_ + "/" + c.target), c.target == std::string("bear.uca") ? kAnimal : kDescription);
  }
  // A file the shim leaves alone gives the report it gives without it.
  write(dir_ + "/bear.uca", kAnimal);
  const Run plain = runScript("\"$EXE\" bear.uca bear.txt > \"$OUT\" 2> \"$ERR\"");
  const Run shimmed = runScript("CHANGE_ON_REWIND=\"$D/other.uca\" CHANGE_HOW=append " + preload +
                                "\"$EXE\" bear.uca bear.txt > \"$OUT\" 2> \"$ERR\"");
  EXPECT_EQ(plain.status, kExitOk);
  EXPECT_EQ(shimmed.status, kExitOk);
  EXPECT_EQ(shimmed.out, plain.out);
  EXPECT_NE(plain.out.find(kSummaryLine), std::string::npos);
}

// A write through a shared mapping of a file on tmpfs leaves its size and
// times as they were: only what the second reading read shows the change.
TEST_F(InputFaults, ChangeThatKeepsSizeAndTimesIsRefused) {
  const Run r = runScript(std::string(R"sh(
shm=$(mktemp -d /dev/shm/animal-check-test-XXXXXX 2>/dev/null) || exit 99
cp bear.uca "$shm/bear.uca"
stamp() { stat -c '%s %y %z' "$shm/bear.uca"; }
before=$(stamp)
CHANGE_ON_REWIND="$shm/bear.uca" CHANGE_HOW=quietly LD_PRELOAD=')sh") +
                          CHANGE_ON_REWIND_LIBRARY + R"sh(' "$EXE" "$shm/bear.uca" > "$OUT" 2> "$ERR"
status=$?
after=$(stamp)
first=$(head -c 1 "$shm/bear.uca")
rm -rf "$shm"
[ "$before" = "$after" ] && [ "$first" = b ] || exit 98
exit $status)sh");
  if (r.status == 99) GTEST_SKIP() << "no /dev/shm to write to";
  if (r.status == 98) GTEST_SKIP() << "this file system stamps a write through a mapping";
  EXPECT_EQ(r.status, kExitCannotRead);
  EXPECT_EQ(r.err.rfind("animal-check: /dev/shm/", 0), 0u) << r.err;
  EXPECT_TRUE(r.err.ends_with("/bear.uca changed while it was being read\n")) << r.err;
  EXPECT_EQ(r.out.find(kSummaryLine), std::string::npos);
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
  EXPECT_EQ(r.out.find(kSummaryLine), std::string::npos);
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
