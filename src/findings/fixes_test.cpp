#include "findings/fixes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/check.h"
#include "findings/finding_log.h"

namespace {

FindingLog checked(std::string_view animal) {
  FindingLog log;
  runCheck({animal, {}, false}, log);
  return log;
}

bool draws(const FindingLog& log, FindingId id) {
  return std::any_of(log.findings.begin(), log.findings.end(), [id](const LoggedFinding& f) { return f.id == id; });
}

// The fixes offered for the findings of kind id, in the order offered.
std::vector<const LoggedFix*> fixesOf(const FindingLog& log, FindingId id) {
  std::vector<const LoggedFix*> fixes;
  for (const LoggedFix& fix : log.fixes) {
    if (log.findings[fix.finding].id == id) fixes.push_back(&fix);
  }
  return fixes;
}

// The same file with other line endings, for the cases that hold for any:
// every line feed as CR LF, and no line feed after the last line.
std::string withCrLf(const std::string& lf) {
  std::string crlf;
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

std::string withoutLastNewline(const std::string& lf) { return lf.ends_with('\n') ? lf.substr(0, lf.size() - 1) : lf; }

struct FixCase {
  const char* note;
  FindingId finding;
  std::string file;   // with LF endings
  std::size_t which;  // which of the fixes offered
  std::string label;
  std::string fixed;  // the file after the fix, LF endings
  bool choice;
};

// Each kind of fix: a small file, the fix offered, the bytes after it, and
// a check of those bytes without the finding. Every other byte stays as it
// was: the other lines, the line's own ending, a Windows-1252 or UTF-8
// letter elsewhere on it.
const FixCase kFixCases[] = {
    {"a space after the '='", FindingId::PairNoSpaceAfterEquals, "[cCompatibleTerrain]\nv = 1\nv =100 ; caf\xe9\n", 0,
     "Put a space after the '='", "[cCompatibleTerrain]\nv = 1\nv = 100 ; caf\xe9\n", false},
    {"spaces on both sides", FindingId::PairNoSpaceAfterEquals, "[cCompatibleTerrain]\nv = 1\nv=100\n", 0,
     "Put a space after the '='", "[cCompatibleTerrain]\nv = 1\nv = 100\n", false},
    {"the [] header that heads nothing", FindingId::EmptySection, "cName = Caf\xc3\xa9\n[]\n; nothing\n[1033]\n", 0,
     "Remove the [] header on line 2", "cName = Caf\xc3\xa9\n; nothing\n[1033]\n", false},
    {"the [] header last in the file", FindingId::EmptySection, "[1033]\n[]\n", 0, "Remove the [] header on line 2",
     "[1033]\n", false},
    {"a later copy of a behaviour line", FindingId::DuplicateBehaviorLines,
     "[B]\na = fPlaySetProbIdle\n; again\n  a = fPlaySetProbIdle\nb = 1\n", 0, "Remove line 4, a copy of line 2",
     "[B]\na = fPlaySetProbIdle\n; again\nb = 1\n", false},
    {"the repeated setting: keep the first", FindingId::DifferentAnimalDensity,
     "cAnimalDensity = 20\ncName = x\ncAnimalDensity = 30\n", 0, "Keep line 1 (cAnimalDensity = 20), remove line 3",
     "cAnimalDensity = 20\ncName = x\n", true},
    {"the repeated setting: keep the later", FindingId::DifferentAnimalDensity,
     "cAnimalDensity = 20\ncName = x\ncAnimalDensity = 30\n", 1, "Keep line 3 (cAnimalDensity = 30), remove line 1",
     "cName = x\ncAnimalDensity = 30\n", true},
    {"the repeated minimum", FindingId::DifferentMinAnimals, "cNumberAnimalsMin = 2\ncNumberAnimalsMin = 3\n", 1,
     "Keep line 2 (cNumberAnimalsMin = 3), remove line 1", "cNumberAnimalsMin = 3\n", true},
    {"a misspelt setting", FindingId::MisspeltKey, "; \xe9t\xe9\ncFamly = 5300 ; wolves\ncBashStrength = 3\n", 0,
     "Rename cFamly to cFamily", "; \xe9t\xe9\ncFamily = 5300 ; wolves\ncBashStrength = 3\n", false},
    {"a misspelt section", FindingId::MisspeltSection, "cFamily = 5300\n[cCompatibleAnimal]\nv = 1\nv = 2\n", 0,
     "Rename [cCompatibleAnimal] to [cCompatibleAnimals]", "cFamily = 5300\n[cCompatibleAnimals]\nv = 1\nv = 2\n",
     false},
    {"V for v", FindingId::UpperCaseV, "[cSuitableObjects]\n\tV = 7011\nv = 5\n", 0, "Write v for V",
     "[cSuitableObjects]\n\tv = 7011\nv = 5\n", false},
    {"a unit after a number", FindingId::JunkAfterNumber, "cTreePref = 35%;x\n", 0, "Write 35 for 35%",
     "cTreePref = 35;x\n", false},
    {"letters after a long number, its digits kept as written", FindingId::JunkAfterNumber,
     "cTreePref = 123456789abc\n", 0, "Write 123456789 for 123456789abc", "cTreePref = 123456789\n", false},
    {"the byte order mark", FindingId::ByteOrderMark,
     "\xef\xbb\xbf"
     "cBashStrength = 5\ncFamily = 5300\n",
     0, "Remove the byte order mark", "cBashStrength = 5\ncFamily = 5300\n", false},
};

TEST(Fixes, EachKindMendsItsFindingAndNothingElse) {
  for (const FixCase& c : kFixCases) {
    const std::pair<std::string, std::string> endings[] = {
        {"LF", c.file},
        {"CR LF", withCrLf(c.file)},
        {"no last line feed", withoutLastNewline(c.file)},
    };
    for (const auto& [ending, file] : endings) {
      SCOPED_TRACE(std::string(c.note) + ", " + ending);
      const FindingLog log = checked(file);
      const std::vector<const LoggedFix*> fixes = fixesOf(log, c.finding);
      ASSERT_GT(fixes.size(), c.which);
      const LoggedFix& fix = *fixes[c.which];
      EXPECT_EQ(fix.label, c.label);
      EXPECT_EQ(fix.choice, c.choice);
      const std::string fixed = applyEdits(file, fix.edits);
      if (ending == "CR LF") {
        EXPECT_EQ(fixed, withCrLf(c.fixed));
      } else if (ending == "LF") {
        EXPECT_EQ(fixed, c.fixed);
      } else {
        // Removing the last line leaves the line feed before it; any other
        // fix leaves the file without one, as it was.
        EXPECT_TRUE(fixed == c.fixed || fixed == withoutLastNewline(c.fixed)) << fixed;
      }
      EXPECT_FALSE(draws(checked(fixed), c.finding)) << fixed;
    }
  }
}

// A file whose lines end in a carriage return alone is one line to the
// checker, which that line's note says; nothing on it is mended, since what
// the modder meant are the lines the checker does not see.
TEST(Fixes, NoneForLinesEndedByCarriageReturnsAlone) {
  const FindingLog log = checked("cFamly = 5300\r[cCompatibleTerrain]\rv=1\r[]\r[1033]\r");
  EXPECT_TRUE(draws(log, FindingId::CarriageReturnLineEnds));
  EXPECT_TRUE(log.fixes.empty());
}

TEST(Fixes, NoneWhereItWouldGuess) {
  const struct {
    const char* note;
    std::string file;
    FindingId finding;
  } cases[] = {
      {"'v =' with nothing after it", "[cCompatibleTerrain]\nv =\n", FindingId::PairNoSpaceAfterEquals},
      {"'v=' before a comment", "[cCompatibleTerrain]\nv=; none\n", FindingId::PairNoSpaceAfterEquals},
      {"a pair line read in pieces", "[cCompatibleTerrain]\nv =1 " + std::string(220, 'x') + "\n",
       FindingId::PairNoSpaceAfterEquals},
      {"a [] header with lines under it", "[cSuitableObjects]\nv = 1\nv = 2\n[]\nv = 3\nv = 4\n",
       FindingId::EmptySection},
      {"a [] header holding the word Undefined", "[]  ; Undefined\n[1033]\n", FindingId::EmptySection},
      {"a [] header read in pieces", "[] ;" + std::string(220, 'x') + "\n[1033]\n", FindingId::EmptySection},
      {"behaviour lines that differ", "[B]\na = fPlaySetProbA\nb = fPlaySetProbB\n", FindingId::DuplicateBehaviorLines},
      {"a decimal point", "cTreePref = 12.5\n", FindingId::JunkAfterNumber},
      {"an exponent", "cTreePref = 1e3\n", FindingId::JunkAfterNumber},
      {"a hexadecimal number", "cTreePref = 0x1F\n", FindingId::JunkAfterNumber},
      {"a decimal comma", "cTreePref = 1,5\n", FindingId::JunkAfterNumber},
      {"a range", "cTreePref = 5-10\n", FindingId::JunkAfterNumber},
      {"a fraction", "cTreePref = 1/2\n", FindingId::JunkAfterNumber},
      {"a misspelt key read in pieces",
       ";" + std::string(198, 'x') + "\ncFamly = 5300 ;" + std::string(200, 'y') + "\n", FindingId::MisspeltKey},
      {"a repeated setting read in pieces", "cAnimalDensity = 20\ncAnimalDensity = 30 ;" + std::string(200, 'x') + "\n",
       FindingId::DifferentAnimalDensity},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    const FindingLog log = checked(c.file);
    ASSERT_TRUE(draws(log, c.finding));
    EXPECT_TRUE(fixesOf(log, c.finding).empty());
  }
}

// Every fix a whole file offers can be made at once, as animal-lint --fix
// makes the certain ones: the edits never overlap, and a second check
// offers no certain fix the first did not.
TEST(Fixes, CertainFixesOfAFileMendTogether) {
  const std::string file =
      "[]\n[B]\na = fPlaySetProbIdle\na = fPlaySetProbIdle\n[cCompatibleTerrain]\nv=1\nv =100\n[]\n";
  const FindingLog log = checked(file);
  std::vector<LoggedEdit> edits;
  for (const LoggedFix& fix : log.fixes) {
    if (!fix.choice) edits.insert(edits.end(), fix.edits.begin(), fix.edits.end());
  }
  std::sort(edits.begin(), edits.end(), [](const LoggedEdit& a, const LoggedEdit& b) { return a.line < b.line; });
  EXPECT_EQ(edits.size(), 5u);
  const std::string fixed = applyEdits(file, edits);
  EXPECT_EQ(fixed, "[B]\na = fPlaySetProbIdle\n[cCompatibleTerrain]\nv = 1\nv = 100\n");
  EXPECT_TRUE(checked(fixed).fixes.empty());
}

}  // namespace
