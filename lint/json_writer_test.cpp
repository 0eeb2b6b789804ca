/*
 * Checks the escaping of jsonString and the text the JSON writer puts out. The helper written
 * takes one file through beginFile, writeFinding, endFile and finish on a captured stream, while
 * the tests of unchecked paths and of an empty run call the writer themselves. The expected
 * strings are literal output, so a change of spacing, member order or line breaks fails them as a
 * change of content does.
 */
#include "lint/json_writer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "support/temp_stream.h"
#include "text/json_string.h"

namespace {

TEST(JsonText, QuotesBackslashesAndControlsAreEscaped) {
  EXPECT_EQ(jsonString("plain"), "\"plain\"");
  EXPECT_EQ(jsonString("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
  // The length is given because the text ends in a NUL, which a plain literal would lose. 0x7f
  // comes out as it is, since JSON requires escapes only for controls below 0x20.
  EXPECT_EQ(jsonString(std::string("\n\r\t\x1b\x7f\0", 6)), "\"\\n\\r\\t\\u001b\x7f\\u0000\"");
  EXPECT_EQ(jsonString("caf\xc3\xa9 \xe2\x80\xa8"), "\"caf\xc3\xa9 \xe2\x80\xa8\"");  // UTF-8 kept as it is
}

// Whatever the bytes, the string is UTF-8: each invalid part one U+FFFD.
TEST(JsonText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(jsonString("caf\xe9 \xff\xfe!"), "\"caf\xef\xbf\xbd \xef\xbf\xbd\xef\xbf\xbd!\"");
  // The two bytes are a valid beginning of one character, so they become one U+FFFD together.
  EXPECT_EQ(jsonString("\xe2\x80"), "\"\xef\xbf\xbd\"");                              // a character cut short
  // No valid character begins with ED A0, so each of the three bytes is replaced by itself.
  EXPECT_EQ(jsonString("\xed\xa0\x80"), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"");  // a surrogate
}

// Owns the texts and lines that a FindingView only refers to, so they live through the call to
// writeFinding.
struct Finding {
  FindingId id;
  std::string message;
  std::vector<std::int32_t> lines;
  std::string suggestion;
};

// The totals are fixed at one warning and one note whatever the findings are: the writer prints
// the totals it is handed and does not count.
std::string written(const std::vector<Finding>& findings, TextEncoding encoding, std::string_view path,
                    std::string_view description) {
  // CheckedFile holds a reference to the path, so it is a local that outlives the writer's calls.
  const std::filesystem::path animalPath(path);
  return capture([&](std::FILE* out) {
    auto writer = makeJsonWriter(out);
    writer->beginFile(CheckedFile{path, description, animalPath, encoding, 2});
    for (const Finding& finding : findings) {
      // lineCount stays 0 here; linesBeyond takes the larger of it and the size of lines, so the
      // lines given are still counted in full.
      writer->writeFinding(FindingView{finding.id, finding.message, finding.lines, finding.suggestion});
    }
    writer->endFile();
    writer->finish(LintTotals{1, 0, 1, 1, 0});
  });
}

// Messages are decoded from the file's encoding.
TEST(JsonWriter, FileIsAnObjectWithDecodedFindings) {
  const std::string json = written(
      {
          {FindingId::MissingBashStrength, "There is no cBashStrength setting.", {}, ""},
          {FindingId::PairValueNotNumber, "'v =' value of '\xe9t\xe9' is not a valid number.", {3}, ""},
          {FindingId::MisspeltKey,
           "cFamilly is not a setting the checker reads; did you mean cFamily?",
           {4},
           "cFamily"},
      },
      TextEncoding::Windows1252, "pack/\"a\".uca", "d.txt");
  EXPECT_NE(json.find("{\"path\": \"pack/\\\"a\\\".uca\", \"description\": \"d.txt\", \"findings\": [\n"),
            std::string::npos)
      << json;
  // The byte E9 is decoded from Windows-1252 to C3 A9 before it is quoted; undecoded, it would
  // come out as U+FFFD. The comma at the end is written with the next finding.
  EXPECT_NE(json.find("      {\"id\": \"pair-value-not-number\", \"severity\": \"warning\", \"message\": \"'v =' value "
                      "of '\xc3\xa9t\xc3\xa9' is not a valid number.\", \"lines\": [3]},\n"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"id\": \"misspelt-key\", \"severity\": \"note\", \"message\": \"cFamilly is not a setting the "
                      "checker reads; did you mean cFamily?\", \"lines\": [4], \"suggestion\": \"cFamily\"}\n    ]}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"id\": \"missing-bash-strength\", \"severity\": \"error\", \"message\": \"There is no "
                      "cBashStrength setting.\", \"lines\": [], \"file\": true},"),
            std::string::npos);
  // "errors" is 0 although an error is listed above, because the number comes from the helper's
  // totals.
  EXPECT_TRUE(json.ends_with("\n  ],\n  \"unchecked\": [],\n  \"errors\": 0,\n  \"warnings\": 1,\n  \"notes\": 1\n}\n"))
      << json;
}

// A name that is not UTF-8 keeps U+FFFD for what is not, so that it differs
// from the UTF-8 name it would be read as in Windows-1252, and gives its
// exact bytes beside it.
TEST(JsonWriter, PathThatIsNotUtf8KeepsItsBytesBesideIt) {
  // The encoding passed is for the findings' texts; a path is judged by its own bytes. The percent
  // sign becomes %25, so that it cannot be read as the start of an escaped byte.
  const std::string latin = written({}, TextEncoding::Utf8, "caf\xe9.uca", "caf\xe9%.txt");
  EXPECT_NE(latin.find("{\"path\": \"caf\xef\xbf\xbd.uca\", \"pathBytes\": \"caf%E9.uca\", \"description\": "
                       "\"caf\xef\xbf\xbd%.txt\", \"descriptionBytes\": \"caf%E9%25.txt\", \"findings\": []}"),
            std::string::npos)
      << latin;
  // A UTF-8 path gets no "pathBytes", and an empty description leaves its member out.
  const std::string utf8 = written({}, TextEncoding::Utf8, "caf\xc3\xa9.uca", "");
  EXPECT_NE(utf8.find("{\"path\": \"caf\xc3\xa9.uca\", \"findings\": []}"), std::string::npos) << utf8;
}

TEST(JsonWriter, FindingAboutManyLinesNamesTheFirstAndCountsTheRest) {
  // 107 lines, numbered from 1: the last one named is 100, and 7 are left for "moreLines".
  std::vector<std::int32_t> lines(kMostLinesShown + 7);
  std::iota(lines.begin(), lines.end(), 1);
  const std::string json =
      written({{FindingId::ContainsUndefined, "Undefined.", lines, ""}}, TextEncoding::Utf8, "a.uca", "");
  const std::string last = std::to_string(kMostLinesShown);
  EXPECT_NE(json.find(", " + last + "], \"moreLines\": 7}"), std::string::npos) << json;
}

// No file is begun here: the troubles are held until finish, which writes them after closing the
// empty list of files.
TEST(JsonWriter, PathsThatCouldNotBeCheckedAreListedWithWhy) {
  const std::string json = capture([](std::FILE* out) {
    auto writer = makeJsonWriter(out);
    writer->noteTrouble("gone.uca", "gone.uca", "could not read gone.uca: No such file or directory");
    writer->noteTrouble("x\xff.uca", "x\xff.uca", "could not read x\xff.uca: Permission denied");
    writer->finish(LintTotals{});
  });
  EXPECT_EQ(json,
            "{\n  \"files\": [],\n  \"unchecked\": [\n"
            "    {\"path\": \"gone.uca\", \"message\": \"could not read gone.uca: No such file or directory\"},\n"
            "    {\"path\": \"x\xef\xbf\xbd.uca\", \"pathBytes\": \"x%FF.uca\", \"message\": \"could not read "
            "x\xef\xbf\xbd.uca: Permission denied\"}\n"
            "  ],\n  \"errors\": 0,\n  \"warnings\": 0,\n  \"notes\": 0\n}\n");
}

// The constructor opens the list and finish closes it on the same line, since no file was begun.
TEST(JsonWriter, NoFilesIsAnEmptyList) {
  const std::string json = capture([](std::FILE* out) { makeJsonWriter(out)->finish(LintTotals{}); });
  EXPECT_EQ(json,
            "{\n  \"files\": [],\n  \"unchecked\": [],\n  \"errors\": 0,\n  \"warnings\": 0,\n  \"notes\": 0\n}\n");
}

}  // namespace
