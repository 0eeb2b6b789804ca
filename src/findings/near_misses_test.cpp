#include "findings/near_misses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/check.h"
#include "findings/finding_log.h"

namespace {

// A finding as these tests look at it.
struct Found {
  FindingId id;
  std::string message;
  std::vector<std::int32_t> lines;
};

struct FoundAll {
  std::vector<Found> findings;
};

FoundAll findingsOf(const std::string& animal) {
  FindingLog log;
  runCheck({animal, {}, false}, log);
  FoundAll found;
  FixedText<511> message;
  for (const LoggedFinding& finding : log.findings) {
    formatFindingMessage(finding, message);
    const std::span<const std::int32_t> lines = log.linesOf(finding);
    found.findings.push_back({finding.id, std::string(message.view()), {lines.begin(), lines.end()}});
  }
  return found;
}

std::vector<Found> notesOf(const std::string& animal) {
  std::vector<Found> notes;
  for (Found& finding : findingsOf(animal).findings) {
    if (findingKind(finding.id).severity == Severity::Note) notes.push_back(std::move(finding));
  }
  return notes;
}

std::string describe(const std::vector<Found>& notes) {
  std::string text;
  for (const Found& note : notes) text += note.message + "\n";
  return text;
}

// A comment line with more than 199 characters, whose piece from the 200th
// character on begins with rest.
std::string longComment(const std::string& rest) { return "; " + std::string(197, 'a') + rest + "\n"; }

struct QuietCase {
  const char* why;
  std::string animal;
};

// Names and lines that look like near-misses but are what the modder meant,
// or that the checker reads as they look: they draw no note at all.
const QuietCase kQuietCases[] = {
    // A negating prefix makes another name: a rename would turn a list of
    // disliked animals or objects into liked ones.
    {"In- added", "[cIncompatibleAnimals]\nv = 5204\nv = -10\n"},
    {"Un- added", "[cUnsuitableObjects]\nv = 7016\nv = -30\n"},
    {"In- in small letters", "[cincompatibleanimals]\n"},
    {"Un- as a word of its own", "cIsUnJumper = 1\n"},
    // Close to a name the checker reads, and real keys of their own.
    {"two edits in one word", "cEatChance = 30\n"},
    {"an edit in the leading c and one in the word", "cActivity = 2\n"},
    {"an animation of its own", "water_die = animals/x/die\n"},
    {"an id of its family", "cHabitatId = 9402\n"},
    {"a numbered animation", "water_idle2 = animals/x/float\n"},
    // Repeats the checker settles as they read, or does not keep at all.
    {"the same value again", "cFamily = 5204\ncFamily = 5204\n"},
    {"an empty line before the value", "cFamily =\ncFamily = 5204\n"},
    {"a repeat the report warns about", "cAnimalDensity = 25\ncAnimalDensity = 40\n"},
    {"a name in each language", "[1033]\ncName = Red Panda\n[1031]\ncName = Roter Panda\n"},
    {"a chance checked at each line and kept by none", "cDeathChance = 1\ncDeathChance = 2\n"},
    {"two values that both set an ability", "cIsClimber = 1\ncIsClimber = 2\n"},
    {"a later empty preference, warned about", "cTreePref = 35\ncTreePref =\n"},
    // A food type the checker passes over whole is no number with junk.
    {"a negative food type", "cKeeperFoodType = -1x\n"},
    // Long lines whose rest the checker reads nothing of.
    {"a long line whose rest is a comment", longComment("  ; more")},
    {"199 characters and CR LF", std::string(199, ';') + "\r\ncFamily = 5204\r\n"},
    {"returns at the end of a line only", "cTreePref = 35\r\r\ncFamily = 5204\n"},
};

TEST(NearMisses, WhatIsMeantOrReadAsWrittenDrawsNoNote) {
  for (const QuietCase& row : kQuietCases) {
    EXPECT_EQ(describe(notesOf(row.animal)), "") << row.why << " in\n" << row.animal;
  }
}

struct NoteCase {
  const char* code;
  std::string animal;
  std::int32_t line;
  const char* words;  // a part of the message
};

// Each note on its line, alone: the file draws no other note.
const NoteCase kNoteCases[] = {
    // A setting written twice: the line passed over names the line used.
    {"repeated-setting", "cFamily = 5204\ncGenus = 6120\ncFamily = 5210\n", 1, "cFamily of line 3"},
    {"repeated-setting", "cFamily = 5204\ncFamily =\n", 1, "cFamily of line 2"},       // the last counts, empty too
    {"repeated-setting", "cPrefIconID = 7016\ncPrefIconID = 7061\n", 2, "of line 1"},  // the first with a value
    {"repeated-setting", "cTreePref = 35\ncTreePref =\ncTreePref = 50\n", 1, "of line 3"},
    {"repeated-setting", "cKeeperFoodType = 3\ncKeeperFoodType = meat\n", 2, "of line 1"},
    {"repeated-setting", "cIsJumper = 1\ncIsJumper = 0\n", 2, "of line 1"},  // a later 0 does not clear it
    // A misspelt setting beside one left empty.
    {"misspelt-key", "cFamily =\ncFamilly = 5204\n", 2, "did you mean cFamily?"},
    // The rest of a long line is no misspelt key, whatever it holds.
    {"long-line", longComment("cFamly = 5"), 1, "reads: cFamly = 5"},
    {"long-line", "[1033]\ncName = " + std::string(230, 'x') + "\n", 2, "reads: xxxx"},
    // Quoted to 40 bytes, short of a character that would be split.
    {"long-line", longComment(std::string(39, 'b') + "\xc3\xa9" + std::string(20, 'c')), 1,
     "reads: bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..."},
    // Old Mac line ends: the file is one line, long or short.
    {"carriage-return-line-ends", "[Global]\rcFamly = 5\rcTreePref = 3\r", 1, "carriage return alone"},
    {"carriage-return-line-ends", "cFamly = 5\rcTreePref = 3\r", 1, "carriage return alone"},
    {"carriage-return-line-ends", "[Global]\r" + std::string(300, 'x') + "\rcFamly = 5\r", 1, "up to the next"},
    {"carriage-return-line-ends", "cFamily = 5204\nx = 1\rcFamly = 5\n", 2, "carriage return alone"},
    // What the checker does with a number followed by junk, by setting.
    {"junk-after-number", "cTreePref = 35%\n", 1, "read as the number 35; the rest is not read"},
    {"junk-after-number", "cAnimalDensity = 30%\n", 1, "the summary prints it as written"},
    {"junk-after-number", "cFamily = 5204x\n", 1, "5200 or more; the checker compares it as text"},
    {"junk-after-number", "cGenus = 6120x\n", 1, "is read as written"},
    {"junk-after-number", "cKeeperFoodType = 9x\n", 1, "prints it as written when that number is not 0 to 5"},
};

TEST(NearMisses, EachNoteIsMadeAloneOnItsLine) {
  for (const NoteCase& row : kNoteCases) {
    const std::vector<Found> notes = notesOf(row.animal);
    ASSERT_EQ(notes.size(), 1u) << row.code << " in\n" << row.animal << "\ndrew\n" << describe(notes);
    EXPECT_EQ(findingKind(notes[0].id).code, row.code) << row.animal;
    EXPECT_EQ(notes[0].lines, std::vector<std::int32_t>{row.line}) << row.animal;
    EXPECT_NE(notes[0].message.find(row.words), std::string::npos) << notes[0].message << "\nin\n" << row.animal;
  }
}

// A word in the rest of a long line is not what a missing setting lacks:
// the finding points at no line rather than at a comment.
TEST(NearMisses, TheRestOfALongLineExplainsNoMissingSetting) {
  for (const Found& finding : findingsOf("cBashStrength = 1\n" + longComment("cFamly = 5")).findings) {
    if (finding.id == FindingId::MissingFamily) {
      EXPECT_EQ(finding.lines, std::vector<std::int32_t>{});
    }
  }
}

}  // namespace
