#include "report/description_excerpt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/temp_stream.h"

namespace {

// The excerpt and note printed after the heading for a description file.
std::string excerpt(const std::string& description) {
  CheckRecord record;
  record.identity.typeSetting.assign("panda");
  const std::string_view bytes = description;
  const std::string out = captureReport([&](CheckOutput& out) { printDescription(record, &bytes, out); });
  const std::string heading = "panda description:\n";
  EXPECT_EQ(out.substr(0, heading.size()), heading);
  return out.substr(heading.size());
}

std::string words(int count, int letters) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? " " : "") + std::string(letters, char('a' + i));
  return text;
}

TEST(DescriptionHeading, NamesTheAnimalByDisplayNameElseType) {
  CheckRecord record;
  auto heading = [&] { return captureReport([&](CheckOutput& out) { printDescription(record, nullptr, out); }); };
  EXPECT_EQ(heading(), " description:\n");
  record.identity.typeSetting.assign("panda");
  EXPECT_EQ(heading(), "panda description:\n");
  record.behavior.displayName.assign("Red Panda ; cute");
  EXPECT_EQ(heading(), "Red Panda ; cute description:\n");
}

TEST(DescriptionExcerpt, FirstLineAndParagraphNote) {
  const std::string line78(78, 'x');
  struct Case {
    const char* note;
    std::string file;
    std::string output;
  };
  const Case cases[] = {
      {"empty file", "", ""},
      {"one line without a line feed: no note", "Alpha", "Alpha\n"},
      {"two lines", "Alpha\nBeta\n", "Alpha\n    (plus 1 other paragraph)\n"},
      {"blank lines are not paragraphs", "Alpha\n\nBeta\n\nGamma", "Alpha\n    (plus 2 other paragraphs)\n"},
      {"lines without letters are not paragraphs", "Alpha\n----\n1234\n", "Alpha\n"},
      {"bytes above 127 are not letters", "Alpha\n\xe9\xe8\n", "Alpha\n"},
      {"A, Z, a and z are letters", "Alpha\n1A\nZ2\n-a-\nz\n", "Alpha\n    (plus 4 other paragraphs)\n"},
      {"@ [ ` and { are not", "Alpha\n@\n[\n`\n{\n@[`{\n", "Alpha\n"},
      {"78 characters and a line feed", line78 + "\n", line78 + "\n"},
      {"a file of one character", "A", "A\n"},
      {"one character carried to the end of the file", std::string(77, 'a') + " b", std::string(77, 'a') + "\nb\n"},
      {"a blank at the window's last place is the cut", line78 + " tail\n", line78 + "\ntail\n"},
      {"a carriage return ends the excerpt line", "Alpha\r\nBeta\r\n", "Alpha\n    (plus 1 other paragraph)\n"},
      {"a file that begins with a line feed", "\nAlpha\nBeta\nGamma\n", "\n    (plus 2 other paragraphs)\n"},
      {"a lone carriage return does not separate counted lines", "A\rB\nC\n", "A\n    (plus 1 other paragraph)\n"},
      {"the count reads the first line from its first byte", "A\nB\n", "A\n    (plus 1 other paragraph)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(excerpt(c.file), c.output);
  }
}

TEST(DescriptionExcerpt, WrapsAtTheLastBlankOfTheWindow) {
  // Ten nine-letter words: 99 characters. The window of 79 is cut at its last
  // blank (index 69); the eighth word is carried to the second line.
  const std::string line = words(10, 9);
  EXPECT_EQ(excerpt(line + "\n"), line.substr(0, 69) + "\n" + line.substr(70) + "\n");
}

TEST(DescriptionExcerpt, WindowWithoutABlankIsPrintedWhole) {
  const std::string word(100, 'w');
  EXPECT_EQ(excerpt(word + "\nMore\n"),
            word.substr(0, 79) + "\n" + word.substr(79) + "\n    (plus 1 other paragraph)\n");
  EXPECT_EQ(excerpt(std::string(79, 'v')), std::string(79, 'v') + "\n");
}

TEST(DescriptionExcerpt, CarriedCharactersAreNotSearchedForACut) {
  // The cut after "abcd" carries 74 letters; the next window's blank-free
  // searched part makes it print whole, at 79 characters.
  const std::string rest(100, 'x');
  EXPECT_EQ(excerpt("abcd " + rest + "\n"), "abcd\n" + rest.substr(0, 79) + "\n" + rest.substr(79) + "\n");
}

TEST(DescriptionExcerpt, TabIsABlankAndIsDropped) {
  const std::string line = std::string(70, 't') + "\t" + std::string(20, 'u');
  EXPECT_EQ(excerpt(line), std::string(70, 't') + "\n" + std::string(20, 'u') + "\n");
}

TEST(DescriptionExcerpt, NulBytesAreWrittenAsTheyStand) {
  const std::string line("Al\0pha\nBeta\n", 12);
  EXPECT_EQ(excerpt(line), std::string("Al\0pha\n", 7) + "    (plus 1 other paragraph)\n");
}

TEST(DescriptionExcerpt, LongLinesEndWhereTheFileEnds) {
  // 150 characters and no line feed: one cut, then the rest as the file ends.
  const std::string line = words(15, 9);
  const std::string out = excerpt(line);
  EXPECT_EQ(out, line.substr(0, 69) + "\n" + line.substr(70, 69) + "\n" + line.substr(140) + "\n");
}

// The count wraps at 32 bits like every other counter, so 2^31 lettered
// lines are no undefined behaviour (the sanitizer build stops on an overflow).
// Feeding that many lines through fgetc takes minutes in the debug and
// sanitizer builds, so the count starts just below its limit instead.
TEST(DescriptionExcerpt, ParagraphCountWrapsAtItsLimit) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* note;
    std::int32_t before;
    const char* file;
    std::int32_t after;
  } cases[] = {
      {"two lines reach the limit", kMax - 2, "a\nb\n", kMax},
      {"three lines pass it", kMax - 1, "a\n\nb\n--\nc\n", kMin + 1},
      {"an unterminated last line passes it", kMax, "x", kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    CheckRecord record;
    record.report.paragraphCount = c.before;
    countParagraphs(record, c.file);
    EXPECT_EQ(record.report.paragraphCount, c.after);
  }
}

}  // namespace
