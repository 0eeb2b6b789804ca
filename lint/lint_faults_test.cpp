// animal-lint under attack, through the built program in the process's
// surroundings: closed standard streams, special files beside animals,
// links and "..", names that hold line feeds, escapes and bytes that are
// not UTF-8, output that breaks, and too little memory. None of them may
// pass for success, forge a line, make a log that is not UTF-8 JSON, or
// stop the rest of the pack from being checked. Every JSON and SARIF log
// made here is decoded strictly and parsed.
#include <gtest/gtest.h>

#include <string>

#include "support/checker_process.h"

namespace {

constexpr char kClean[] =
    "cBashStrength = 10\ncFamily = 5300\ncHabitat = 9400\ncAnimalDensity = 20\ncNumberAnimalsMin = 1\n"
    "cKeeperFoodType = 2\ncFastRate = 5\ncMediumRate = 4\ncSlowRate = 3\ncPrefIconID = 6100\n[cCompatibleAnimals]\n"
    "[cSuitableObjects]\nv = 6100\nv = 10\n[cCompatibleTerrain]\nv = 0\nv = 100\n";
// kClean with one error, at line 2.
const std::string kError = std::string(kClean).replace(std::string(kClean).find("5300"), 4, "5100");
constexpr char kErrorLine[] = ":2: error: cFamily setting is less than 5200. [family-below-5200]\n";
constexpr char kCleanSummary[] = "1 file checked: 0 errors, 0 warnings, 0 notes\n";

class LintFaults : public CheckerProcessTest {
 protected:
  struct Run {
    int status;
    std::string out;
    std::string err;
  };

  // Runs a script whose linter ($LINT) writes to $OUT and $ERR.
  Run run(const std::string& script) {
    const int status = bash(std::string("LINT='") + ANIMAL_LINT_EXE +
                            "'\nOUT=\"$D/out\" ERR=\"$D/err\"\n: > \"$OUT\"\n: > \"$ERR\"\n" + script);
    return {status, slurp(dir_ + "/out"), slurp(dir_ + "/err")};
  }

  // The linter with args, its output in $OUT and $ERR.
  Run lint(const std::string& args) { return run("\"$LINT\" " + args + " > \"$OUT\" 2> \"$ERR\""); }

  // Why $OUT is not a log a strict reader takes: empty when it is one. It
  // is decoded as UTF-8 that may hold no invalid byte, then parsed.
  std::string logFault() {
    const std::string check =
        "try { JSON.parse(new TextDecoder('utf-8', {fatal: true}).decode(require('fs').readFileSync(process.argv[1]))) "
        "}"
        " catch (error) { console.log(error.message) }";
    if (bash("command -v node > /dev/null") != 0) return "node is needed for this test (Debian package nodejs)";
    bash("node -e \"" + check + "\" \"$D/out\" > \"$D/fault\" 2>&1");
    return slurp(dir_ + "/fault");
  }
};

// Started with standard output closed, the linter used to write its report
// into the first file it opened, which took descriptor 1, and ended with 0.
// Every stream it was started without is now the null device, and a closed
// output is told; a closed standard error or input changes nothing else.
TEST_F(LintFaults, ClosedStandardStreamsNeverPassForSuccess) {
  write(dir_ + "/clean.uca", kClean);
  write(dir_ + "/bad.uca", kError);
  const std::string closedOut = "animal-lint: standard output is closed, so nothing could be written\n";
  const Run plain = lint("bad.uca missing.uca");
  ASSERT_EQ(plain.status, 2);
  struct Case {
    const char* note;
    const char* script;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {"output closed, a clean file", "\"$LINT\" clean.uca >&- 2> \"$ERR\"", 2, "", closedOut},
      {"output closed, a file with findings", "\"$LINT\" bad.uca >&- 2> \"$ERR\"", 2, "", closedOut},
      {"output closed, --version", "\"$LINT\" --version >&- 2> \"$ERR\"", 2, "", closedOut},
      {"output and input closed, JSON", "\"$LINT\" --format=json clean.uca <&- >&- 2> \"$ERR\"", 2, "", closedOut},
      {"error closed, a path that cannot be read", "\"$LINT\" bad.uca missing.uca > \"$OUT\" 2>&-", 2, plain.out, ""},
      {"input closed", "\"$LINT\" clean.uca <&- > \"$OUT\" 2> \"$ERR\"", 0, kCleanSummary, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r = run(c.script);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

// A FIFO or a link to a terminal named as an animal's description would
// hold the run until something wrote to it. It is told instead, and the
// animal checked without it, in a folder and named alike.
TEST_F(LintFaults, DescriptionThatIsNoRegularFileIsToldNotRead) {
  ASSERT_EQ(bash("mkdir pack && mkfifo pack/bear.txt && ln -s /dev/tty pack/wolf.TXT"), 0);
  write(dir_ + "/pack/bear.uca", kError);
  write(dir_ + "/pack/wolf.uca", kClean);
  const std::string bear =
      "animal-lint: pack/bear.txt is not a regular file, so it was not read as the description "
      "of pack/bear.uca\n";
  const std::string wolf =
      "animal-lint: pack/wolf.TXT is not a regular file, so it was not read as the description "
      "of pack/wolf.uca\n";
  struct Case {
    const char* args;
    std::string err;
    const char* summary;
  } cases[] = {
      {"pack", bear + wolf, "2 files checked (2 paths could not be read): 1 error, 0 warnings, 0 notes\n"},
      {"pack/bear.uca", bear, "1 file checked (1 path could not be read): 1 error, 0 warnings, 0 notes\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Run r = run(std::string("timeout 20 \"$LINT\" ") + c.args + " > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, std::string("pack/bear.uca") + kErrorLine + c.summary);
  }
  const Run json = run("timeout 20 \"$LINT\" --format=json pack > \"$OUT\"");
  EXPECT_NE(json.out.find("{\"path\": \"pack/bear.uca\", \"findings\": ["), std::string::npos) << json.out;
  EXPECT_EQ(logFault(), "");
}

// ".." after a link leads past the link's target, not back to where the
// text says: the path is shown as given, and a file is known by what it is,
// so that two paths to one file check it once and two files are both checked.
TEST_F(LintFaults, PathsAreShownAsGivenAndEachFileCheckedOnce) {
  ASSERT_EQ(bash("mkdir -p real/sub && ln -s real/sub sym && ln -s x.uca link.uca"), 0);
  write(dir_ + "/x.uca", kClean);
  write(dir_ + "/real/x.uca", kError);
  const Run both = lint("x.uca sym/../x.uca");
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(both.out, std::string("sym/../x.uca") + kErrorLine + "2 files checked: 1 error, 0 warnings, 0 notes\n");
  const Run once = lint("x.uca ./x.uca link.uca \"$D/x.uca\" real/sub/../../x.uca");
  EXPECT_EQ(once.status, 0);
  EXPECT_EQ(once.out, kCleanSummary);
  const Run sarif = lint("--format=sarif sym/../x.uca");
  EXPECT_NE(sarif.out.find("{\"location\": {\"uri\": \"real/x.uca\", \"uriBaseId\": \"SRCROOT\"}"), std::string::npos)
      << sarif.out;
  EXPECT_EQ(logFault(), "");
}

// A line feed in a name printed a whole line of its own, which editors took
// for a finding, and an escape drove the terminal. The text form and the
// messages show a name's controls, on a terminal and in a pipe alike; JSON
// and SARIF keep the name exact, in valid UTF-8, and two names that differ
// only in their encoding stay two.
TEST_F(LintFaults, NamesShowTheirControlsInTextAndStayExactInLogs) {
  ASSERT_EQ(bash("mkdir pack"), 0);
  write(dir_ + "/pack/ok.uca:1: error: FORGED\nzz.uca", kError);
  write(dir_ + "/pack/esc\033[2J\t.uca", kError);
  write(dir_ + "/pack/caf\xe9.uca", kClean);
  write(dir_ + "/pack/caf\xc3\xa9.uca", kClean);
  const std::string forged = std::string("pack/ok.uca:1: error: FORGED^Jzz.uca") + kErrorLine;
  const std::string escape = std::string("pack/esc^[[2J^I.uca") + kErrorLine;
  const std::string gone = "animal-lint: could not read gone^J^[[1A.uca: No such file or directory\n";
  const std::string args = "pack $'gone\\n\\e[1A.uca'";
  const Run piped = lint(args);
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.out, escape + forged + "4 files checked (1 path could not be read): 2 errors, 0 warnings, 0 notes\n");
  EXPECT_EQ(piped.err, gone);
  if (bash("command -v script > /dev/null") == 0) {
    const Run shown = run("TERM=xterm NO_COLOR=1 SHELL=/bin/bash script -qec \"$LINT " + args +
                          "\" /dev/null < /dev/null | tr -d '\\r' > \"$OUT\"");
    EXPECT_EQ(shown.out, gone + piped.out);
  }
  const Run json = lint("--format=json " + args);
  EXPECT_NE(json.out.find("{\"path\": \"pack/ok.uca:1: error: FORGED\\nzz.uca\", \"findings\": ["), std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("{\"path\": \"pack/esc\\u001b[2J\\t.uca\", \"findings\": ["), std::string::npos);
  EXPECT_NE(json.out.find("{\"path\": \"pack/caf\xc3\xa9.uca\", \"findings\": []}"), std::string::npos);
  EXPECT_NE(json.out.find("{\"path\": \"pack/caf\xef\xbf\xbd.uca\", \"pathBytes\": \"pack/caf%E9.uca\", "
                          "\"findings\": []}"),
            std::string::npos);
  EXPECT_NE(json.out.find("\"unchecked\": [\n    {\"path\": \"gone\\n\\u001b[1A.uca\", \"message\": \"could not read "
                          "gone\\n\\u001b[1A.uca: No such file or directory\"}\n  ]"),
            std::string::npos);
  EXPECT_EQ(logFault(), "");
  // The notification of a path that is not UTF-8, and the rules' help.
  const Run sarif = lint("--format=sarif pack $'gone\\xff.uca'");
  EXPECT_NE(sarif.out.find("{\"text\": \"could not read gone\xef\xbf\xbd.uca: No such file or directory\"}, "
                           "\"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": \"gone%FF.uca\""),
            std::string::npos)
      << sarif.out;
  EXPECT_EQ(logFault(), "");
}

// The smaller faults, each through the program: a folder without animals
// passed as clean; JSON named a description it could not read, and a .txt
// named on the command line its own description; JSON had no entry for a
// path it could not read; pairing missed capitals beyond Greek and Cyrillic.
TEST_F(LintFaults, SmallerFaultsEachThroughTheProgram) {
  ASSERT_EQ(bash("mkdir empty other && touch other/readme.md && ln -s nowhere.txt wolf.txt"), 0);
  write(dir_ + "/wolf.uca", kClean);
  write(dir_ + "/bear.txt", "Brown bears.\n");
  write(dir_ + "/bear.uca", kClean);
  write(dir_ + "/\xd4\xb1\xc7\x84.uca", kClean);  // ԱǄ: an Armenian and a Latin Extended-B capital
  write(dir_ + "/\xd5\xa1\xc7\x86.txt", "A description.\n");
  const std::string noFiles = "0 files checked: 0 errors, 0 warnings, 0 notes\n";
  struct Case {
    const char* note;
    const char* args;
    int status;
    std::string out;  // found in the output
    std::string err;
  } cases[] = {
      {"an empty folder", "empty", 2, noFiles, "animal-lint: no animal files under empty\n"},
      {"a folder of other files", "./other/", 2, noFiles, "animal-lint: no animal files under other\n"},
      {"an empty folder in JSON", "--format=json empty", 2,
       "\"unchecked\": [\n    {\"path\": \"empty\", \"message\": \"no animal files under empty\"}\n  ]", ""},
      {"an empty folder in SARIF", "--format=sarif empty", 2,
       "\"executionSuccessful\": false, \"toolExecutionNotifications\": [\n        {\"level\": \"error\", "
       "\"message\": {\"text\": \"no animal files under empty\"}",
       ""},
      {"a description that cannot be opened", "--format=json wolf.uca", 0, "{\"path\": \"wolf.uca\", \"findings\"", ""},
      {"a .txt named on the command line", "--format=json bear.txt", 1, "{\"path\": \"bear.txt\", \"findings\"", ""},
      {"a path that cannot be read, in JSON", "--format=json missing.uca", 2,
       "\"unchecked\": [\n    {\"path\": \"missing.uca\", \"message\": \"could not read missing.uca: No such file or "
       "directory\"}\n  ]",
       ""},
      {"capitals of Armenian and Latin Extended-B", "--format=json .", 0,
       "{\"path\": \"\xd4\xb1\xc7\x84.uca\", \"description\": \"\xd5\xa1\xc7\x86.txt\", \"findings\": []}", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Run r = lint(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    if (c.err.empty()) {
      EXPECT_EQ(r.err.find("animal-lint: "), c.status == 2 ? 0u : std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.err, c.err);
    }
    if (r.out.starts_with("{")) {
      EXPECT_EQ(logFault(), "");
    }
  }
}

// A finding about thousands of lines names a bounded number of them in
// every form and says how many more there are.
TEST_F(LintFaults, FindingAboutManyLinesIsBoundedInEveryForm) {
  std::string animal = kClean;
  for (int i = 0; i < 5000; ++i) animal += "x = Undefined\n";
  write(dir_ + "/many.uca", animal);
  const Run text = lint("many.uca");
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("many.uca:18: warning: uca/ai file contains the word 'Undefined'. (also lines 19, 20, "),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find(", 116, 117 and 4900 more) [contains-undefined]\n"), std::string::npos) << text.out;
  EXPECT_LT(text.out.size(), std::size_t{2000});
  const Run json = lint("--format=json many.uca");
  EXPECT_NE(json.out.find(", 117], \"moreLines\": 4900}"), std::string::npos) << json.out;
  EXPECT_EQ(logFault(), "");
  const Run sarif = lint("--format=sarif many.uca");
  EXPECT_NE(sarif.out.find("\"message\": {\"text\": \"uca/ai file contains the word 'Undefined'. (and 4900 more "
                           "lines)\"}"),
            std::string::npos);
  EXPECT_EQ(logFault(), "");
}

// Once the reader has gone (| head), the rest of the pack is not checked: a
// FIFO named after the pack, which no one writes to, is never opened.
TEST_F(LintFaults, OutputThatBreaksStopsTheRun) {
  ASSERT_EQ(bash("mkdir pack && mkfifo zz.uca"), 0);
  for (int i = 0; i < 300; ++i) write(dir_ + "/pack/" + std::to_string(i) + ".uca", "v\nv\nv\nv\nv\n");
  for (const char* format : {"text", "json", "sarif"}) {
    SCOPED_TRACE(format);
    const Run r = run(std::string("timeout 30 \"$LINT\" --format=") + format +
                      " pack zz.uca 2> \"$ERR\" | head -c 1 > /dev/null\necho ${PIPESTATUS[0]} > \"$OUT\"");
    EXPECT_EQ(r.out, "2\n");
    EXPECT_EQ(r.err, "animal-lint: could not write the findings: Broken pipe\n");
  }
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ANIMAL_LINT_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ANIMAL_LINT_UNDER_ASAN 1
#endif

// A file dense with findings once took 630 bytes a finding and ended the run
// with an uncaught exception under a memory limit, the rest of the pack
// unchecked. Its findings are now written as they come, in a few megabytes
// beside the file; a file larger than the memory there is is told as one
// that cannot be read, and the next file checked, in a log that stays whole.
TEST_F(LintFaults, DenseFilesAreCheckedInBoundedMemory) {
#ifdef ANIMAL_LINT_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#else
  std::string dense = "[cSuitableObjects]\n";
  for (int i = 0; i < 1 << 18; ++i) dense += "v\n";
  write(dir_ + "/dense.uca", dense);
  write(dir_ + "/small.uca", kError);
  ASSERT_EQ(run("truncate -s 160M big.uca").status, 0);
  const std::string limit = "prlimit --as=$((128 * 1024 * 1024)) ";
  for (const char* format : {"text", "json", "sarif"}) {
    SCOPED_TRACE(format);
    const Run checked = run(limit + "\"$LINT\" --format=" + format + " dense.uca small.uca > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, "");
    EXPECT_NE(checked.out.find("dense.uca"), std::string::npos);
    EXPECT_NE(checked.out.find("small.uca"), std::string::npos);
    const Run refused = run(limit + "\"$LINT\" --format=" + format + " big.uca small.uca > \"$OUT\" 2> \"$ERR\"");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "animal-lint: could not read big.uca: Cannot allocate memory\n");
    EXPECT_NE(refused.out.find("small.uca"), std::string::npos);
    if (std::string(format) != "text") {
      EXPECT_EQ(logFault(), "");
    }
  }
#endif
}

}  // namespace
