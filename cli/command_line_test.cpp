#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/checker_process.h"
#include "support/temp_stream.h"

namespace {

const char kUsage[] =
    "\nUsage:\n %s {uca or ai file name} [txt file name]\n\n"
    "This program shows a summary of a Wildhold animal configuration file.\n\n";
const char kPrompt[] = "Which Wildhold animal uca or ai file do you want checked?\n";
const char kAnimal[] = "cFamily = 5200\n[cCompatibleTerrain]\nv = 2\nv = 100\n";

// A scratch folder with an animal file in it, removed after the test.
class CommandLine : public CheckerProcessTest {
 protected:
  void SetUp() override {
    CheckerProcessTest::SetUp();
    animalPath_ = dir_ + "/bear.uca";
    write(animalPath_, kAnimal);
  }

  struct Result {
    int status;
    std::string out;
    std::string err;
    std::string unread;  // what was left of the typed input
  };

  // Runs the command line in-process with the given arguments and typed input.
  Result run(std::vector<std::string> args, const std::string& typed = "") {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    TempStream in(typed), out, err;
    const int status = runCommandLine(static_cast<int>(args.size()), argv.data(), {in.get(), out.get(), err.get()});
    std::string unread;
    for (int c = std::fgetc(in.get()); c != EOF; c = std::fgetc(in.get())) unread += static_cast<char>(c);
    return {status, out.contents(), err.contents(), unread};
  }

  std::string animalPath_;
};

std::string usageFor(const std::string& name) {
  std::string text = kUsage;
  return text.replace(text.find("%s"), 2, name);
}

TEST_F(CommandLine, OneArgumentWithALeadingDashPrintsTheUsage) {
  for (const char* flag : {"-", "--help", "-x"}) {
    SCOPED_TRACE(flag);
    const Result r = run({"prog/animal-check", flag});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, usageFor("prog/animal-check"));
  }
}

TEST_F(CommandLine, TwoArgumentsOpenTheFirstEvenWithALeadingDash) {
  const Result r = run({"animal-check", "-x", animalPath_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "File -x could not be opened,\n");
}

TEST_F(CommandLine, FileThatCannotBeOpenedPrintsOnlyTheMessage) {
  const std::string missing = dir_ + "/missing.uca";
  const Result r = run({"animal-check", missing});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "File " + missing + " could not be opened,\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CommandLine, DirectoryIsAFileThatCannotBeOpened) {
  const Result r = run({"animal-check", dir_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "File " + dir_ + " could not be opened,\n");
}

TEST_F(CommandLine, FileGivenAsArgumentRunsTheWholeCheck) {
  const Result r = run({"animal-check", animalPath_});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, checkOutput(kAnimal));
  EXPECT_EQ(r.out.substr(0, 2), "\n*");
}

TEST_F(CommandLine, UnreadableDescriptionLeavesTheHeadingAlone) {
  const Result r = run({"animal-check", animalPath_, dir_ + "/missing.txt", "ignored"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, checkOutput(kAnimal));
}

TEST_F(CommandLine, PromptReadsOnePathWithoutItsNewline) {
  const Result r = run({"animal-check"}, animalPath_ + "\nmore input\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kPrompt + checkOutput(kAnimal));
}

TEST_F(CommandLine, PromptKeepsBlanksAroundThePath) {
  const Result r = run({"animal-check"}, " " + animalPath_ + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(kPrompt) + "File  " + animalPath_ + " could not be opened,\n");
}

// The prompt holds 199 characters. A longer line is never cut to fit, nor a
// line cut at a NUL byte: either could name a file that exists but was not
// typed. Such a line is refused, named as typed, and nothing of the input
// after it is read; of a line longer than 4096 bytes only those are read,
// and named with "..." after them.
TEST_F(CommandLine, PromptRefusesALineThatIsNotAWholePath) {
  // A file whose path is exactly 199 characters, the most the prompt holds.
  const std::string fits = dir_ + "/" + std::string(199 - dir_.size() - 1, 'p');
  std::ofstream(fits, std::ios::binary) << kAnimal;
  const std::string longest = fits + std::string(4096 - fits.size(), 'q');
  const std::string longLine = fits + std::string(100000, 'q');
  const std::string refusedTail = " could not be opened,\n";
  struct Case {
    const char* note;
    std::string typed;
    int status;
    std::string out;  // after the prompt
    std::string unread;
  } cases[] = {
      {"199 characters and a line feed", fits + "\nnext\n", 0, checkOutput(kAnimal), "next\n"},
      {"199 characters and the end of the input", fits, 0, checkOutput(kAnimal), ""},
      {"one character more", fits + "q\nnext\n", 1, "File " + fits + "q" + refusedTail, "next\n"},
      {"4096 bytes, named whole", longest + "\nnext\n", 1, "File " + longest + refusedTail, "next\n"},
      {"far more, without a line feed", longLine, 1, "File " + longest + "..." + refusedTail,
       longLine.substr(longest.size())},
      {"a NUL byte after an existing path", animalPath_ + std::string(1, '\0') + "x\nnext\n", 1,
       "File " + animalPath_ + std::string(1, '\0') + "x" + refusedTail, "next\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Result r = run({"animal-check"}, c.typed);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.out == kPrompt + c.out) << r.out.substr(0, 300);
    EXPECT_TRUE(r.unread == c.unread) << r.unread.size() << " bytes left unread";
    EXPECT_EQ(r.err, "");
  }
}

// A path dragged into a console is typed in quotes. When the line cannot be
// opened as typed and is one path in a pair of the same quotes, with no more
// than blanks around them, the path inside is opened; a message names the
// line as typed.
TEST_F(CommandLine, PromptOpensAQuotedPathWithoutItsQuotes) {
  const char otherAnimal[] = "cFamily = 5200\ncName = Quoted\n";
  std::ofstream(dir_ + "/'quoted.uca'", std::ios::binary) << otherAnimal;
  std::ofstream(dir_ + "/quoted.uca", std::ios::binary) << kAnimal;
  const std::string missing = dir_ + "/missing.uca";
  auto refused = [](const std::string& typed) { return "File " + typed + " could not be opened,\n"; };
  struct Case {
    const char* note;
    std::string typed;
    int status;
    std::string out;  // after the prompt
  } cases[] = {
      {"in double quotes, as a Windows console types it", "\"" + animalPath_ + "\"", 0, checkOutput(kAnimal)},
      {"in single quotes with a blank after, as a Linux terminal types it", "'" + animalPath_ + "' ", 0,
       checkOutput(kAnimal)},
      {"quotes that differ", "\"" + animalPath_ + "'", 1, refused("\"" + animalPath_ + "'")},
      {"two quoted paths", "'" + animalPath_ + "' '" + animalPath_ + "'", 1,
       refused("'" + animalPath_ + "' '" + animalPath_ + "'")},
      {"a quoted path that cannot be opened either", "\"" + missing + "\"", 1, refused("\"" + missing + "\"")},
      {"nothing inside the quotes", "''", 1, refused("''")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Result r = run({"animal-check"}, c.typed + "\n");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, kPrompt + c.out);
    EXPECT_EQ(r.err, "");
  }
  // A file whose name holds the quotes is opened as typed, before the one
  // inside them.
  const std::string out = dir_ + "/out.txt";
  EXPECT_EQ(bash("printf \"'quoted.uca'\\n\" | \"$EXE\" > out.txt"), 0);
  EXPECT_EQ(slurp(out), kPrompt + checkOutput(otherAnimal));
  // Quotes are taken off only at the prompt: a path on the command line is
  // as the shell handed it over.
  const Result r = run({"animal-check", "'" + animalPath_ + "'"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, refused("'" + animalPath_ + "'"));
}

TEST_F(CommandLine, InputClosedBeforeAPathOpensTheEmptyPath) {
  const Result r = run({"animal-check"}, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(kPrompt) + "File  could not be opened,\n");
}

TEST_F(CommandLine, ExecutableReportsItsStatusAndPrompt) {
  const std::string out = dir_ + "/out.txt";
  EXPECT_EQ(bash("\"$EXE\" - > '" + out + "'"), 0);
  EXPECT_EQ(slurp(out), usageFor(ANIMAL_CHECK_EXE));
  EXPECT_EQ(bash("\"$EXE\" --help > '" + out + "'"), 0);
  EXPECT_EQ(bash("\"$EXE\" '" + dir_ + "/none.uca' > '" + out + "'"), 1);
  EXPECT_EQ(slurp(out), "File " + dir_ + "/none.uca could not be opened,\n");
  EXPECT_EQ(bash("echo '" + animalPath_ + "' | \"$EXE\" > '" + out + "'"), 0);
  EXPECT_EQ(slurp(out), kPrompt + checkOutput(kAnimal));
  EXPECT_EQ(bash("\"$EXE\" < /dev/null > '" + out + "'"), 1);
  EXPECT_EQ(slurp(out), std::string(kPrompt) + "File  could not be opened,\n");
}

// A pipe cannot be rewound; the second pass and the paragraph count must
// still see every line.
TEST_F(CommandLine, FilesFromPipesGiveTheSameReport) {
  const std::string description = dir_ + "/bear.txt";
  std::ofstream(description, std::ios::binary) << "Brown bears.\n\nThey fish.\n";
  const std::string fromFile = dir_ + "/file.txt";
  const std::string fromPipe = dir_ + "/pipe.txt";
  ASSERT_EQ(bash("\"$EXE\" '" + animalPath_ + "' '" + description + "' > '" + fromFile + "'"), 0);
  ASSERT_EQ(bash("cat '" + animalPath_ + "' | \"$EXE\" /dev/stdin <(cat '" + description + "') > '" + fromPipe + "'"),
            0);
  EXPECT_EQ(slurp(fromPipe), slurp(fromFile));
  EXPECT_NE(slurp(fromFile).find("(plus 1 other paragraph)"), std::string::npos);
}

TEST_F(CommandLine, OutputThatCannotBeWrittenFailsLoudly) {
  const std::string err = dir_ + "/err.txt";
  EXPECT_EQ(bash("\"$EXE\" '" + animalPath_ + "' > /dev/full 2> '" + err + "'"), kExitCannotWrite);
  EXPECT_NE(slurp(err).find("could not write the report"), std::string::npos);
  // A reader that stops early closes the pipe: a failed write too. The report
  // is made far longer than a pipe's buffer so the writes outlast the reader.
  const std::string noisy = dir_ + "/noisy.uca";
  {
    std::ofstream file(noisy, std::ios::binary);
    for (int i = 0; i < 100000; ++i) file << "cTreePref =\n";
  }
  EXPECT_EQ(bash("\"$EXE\" '" + noisy + "' 2>/dev/null | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}"),
            kExitCannotWrite);
}

// Inputs far longer than the block a pipe is copied in: the copy must keep
// every block, so the last lines still count.
TEST_F(CommandLine, LongInputsFromPipesGiveTheSameReport) {
  const std::string animal = dir_ + "/long.uca";
  const std::string description = dir_ + "/long.txt";
  {
    std::ofstream file(animal, std::ios::binary);
    file << "cAnimalDensity = 20\n";
    for (int i = 0; i < 12000; ++i) file << "; filler line number " << i << " of a long animal file\n";
    file << "cName = Tail End\n[cCompatibleTerrain]\nv = 2\nv = 100\n";
    std::ofstream text(description, std::ios::binary);
    text << "First line.\n";
    for (int i = 0; i < 12000; ++i) text << "Paragraph " << i << " of a long description.\n";
  }
  const std::string fromFile = dir_ + "/file.txt";
  const std::string fromPipe = dir_ + "/pipe.txt";
  ASSERT_EQ(bash("\"$EXE\" '" + animal + "' '" + description + "' > '" + fromFile + "'"), 0);
  ASSERT_EQ(bash("cat '" + animal + "' | \"$EXE\" /dev/stdin <(cat '" + description + "') > '" + fromPipe + "'"), 0);
  const std::string report = slurp(fromFile);
  EXPECT_EQ(slurp(fromPipe), report);
  EXPECT_NE(report.find("Tail End description:\nFirst line.\n    (plus 12000 other paragraphs)\n"), std::string::npos);
  EXPECT_NE(report.find("\n 20 Sand\n"), std::string::npos);
}

// The exit status as a shell sees it, for every way a run ends, and for
// each of them when standard output cannot take what is written.
TEST_F(CommandLine, ExitStatusesAreTheDocumentedNumbers) {
  ASSERT_EQ(mkdir((dir_ + "/folder").c_str(), 0755), 0);
  const std::string animal = "'" + animalPath_ + "'";
  const std::string missing = "'" + dir_ + "/missing.uca'";
  struct Case {
    const char* note;
    std::string command;  // run with standard output appended
    int status;
    int statusWhenFull;
  };
  const Case cases[] = {
      {"usage text", "\"$EXE\" --help", 0, 2},
      {"complete run", "\"$EXE\" " + animal, 0, 2},
      {"complete run without its description", "\"$EXE\" " + animal + " " + missing, 0, 2},
      {"complete run of a prompted path", "echo " + animal + " | \"$EXE\"", 0, 2},
      {"animal file missing", "\"$EXE\" " + missing, 1, 2},
      {"animal file is a folder", "\"$EXE\" '" + dir_ + "/folder'", 1, 2},
      {"no path typed", "\"$EXE\" < /dev/null", 1, 2},
  };
  const std::string err = dir_ + "/err.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(bash(c.command + " > /dev/null 2> '" + err + "'"), c.status);
    EXPECT_EQ(slurp(err), "");
    EXPECT_EQ(bash(c.command + " > /dev/full 2> '" + err + "'"), c.statusWhenFull);
    EXPECT_EQ(slurp(err).rfind("animal-check: could not write the report: ", 0), 0u) << slurp(err);
  }
}

}  // namespace
