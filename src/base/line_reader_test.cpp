#include "base/line_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/reference_reader.h"
#include "support/temp_stream.h"

namespace {

struct TokenCase {
  const char* note;
  std::string line;
  bool handled;
  std::string key;
  std::string value;
  std::size_t afterKeyPos;
  char charAfterKey;
  std::size_t afterValuePos;
};

const std::string kLong = std::string(150, 'x');

// Splits line as the passes split a LineReader's text, which a NUL follows
// and whose value may be read a word at a time past its end.
bool splitHeld(LineTokens& tokens, const std::string& line, std::string& held) {
  held = line + std::string(sizeof(std::uint64_t), '\0');
  const std::string_view text(held.data(), line.size());
  if (!splitKey(tokens, text)) return false;
  splitValue(tokens);
  return true;
}

const TokenCase kTokenCases[] = {
    {"empty line", "", false, "", "", 0, 0, 0},
    {"blanks and tabs only", " \t  \t", false, "", "", 0, 0, 0},
    {"comment", "  ; cFamily = 5200", false, "", "", 0, 0, 0},
    {"line that begins with '='", "\t= 5", false, "", "", 0, 0, 0},
    {"value word cut at the blank", "cName = Grizzly Bear", true, "cName", "Grizzly", 6, '=', 15},
    {"long value keeps its ninth character's index", "cName = Hippopotamus", true, "cName", "Hippopot", 6, '=', 16},
    {"value of exactly 8 characters", "cName = Elephant", true, "cName", "Elephant", 6, '=', 16},
    {"fPlaySet directly followed by Prob", "x = fPlaySetProb", true, "x", "fPlaySet", 2, '=', 12},
    {"no '=': the next word is not a value", "cFamily 5200", true, "cFamily", "", 8, '5', 8},
    {"header with a comment", "[cSuitableObjects] ; objects", true, "[cSuitableObjects]", "", 19, ';', 19},
    {"empty value before a comment", "key = ; note", true, "key", "", 4, '=', 6},
    {"'=' inside a value", "key=a=b;c", true, "key", "a=b", 3, '=', 7},
    {"key alone", "cIsJumper", true, "cIsJumper", "", 9, '\0', 9},
    {"key against ';'", "cIsJumper;x", true, "cIsJumper", "", 9, ';', 9},
    {"'=' and nothing after it", "cTreePref =", true, "cTreePref", "", 10, '=', 11},
    {"'=' and blanks after it", "cTreePref =  \t", true, "cTreePref", "", 10, '=', 14},
    {"tabs everywhere", "\tcFamily\t=\t5200\t; c", true, "cFamily", "5200", 9, '=', 15},
    {"a carriage return left over is an ordinary character", "v = 5\r", true, "v", "5\r", 2, '=', 6},
    {"a vertical tab is not a blank", "v = \v5", true, "v", "\v5", 2, '=', 6},
    {"key as long as the line", kLong, true, kLong, "", 150, '\0', 150},
    {"characters next to '=' in the code and high bytes stay in the key",
     "k<>:?\x80\xff"
     "9=5",
     true,
     "k<>:?\x80\xff"
     "9",
     "5", 8, '=', 10},
};

TEST(SplitLine, SplitsEveryKindOfLine) {
  for (const TokenCase& c : kTokenCases) {
    SCOPED_TRACE(c.note);
    LineTokens tokens;
    std::string held;
    ASSERT_EQ(splitHeld(tokens, c.line, held), c.handled);
    if (!c.handled) continue;
    EXPECT_EQ(tokens.keyToken, c.key);
    EXPECT_EQ(tokens.valueToken.view(), c.value);
    EXPECT_EQ(tokens.afterKeyPos, c.afterKeyPos);
    EXPECT_EQ(tokens.charAfterKey, c.charAfterKey);
    EXPECT_EQ(tokens.afterValuePos, c.afterValuePos);
    EXPECT_EQ(tokens.firstKeyChar, c.key[0]);
  }
}

TEST(SplitLine, LongValueLeavesTheRestOfTheWordAtAfterValuePos) {
  LineTokens tokens;
  std::string held;
  ASSERT_TRUE(splitHeld(tokens, "cName = Hippopotamus", held));
  EXPECT_EQ(std::string(tokens.valueToken.view()) + std::string(textFrom(tokens, tokens.afterValuePos)),
            "Hippopotamus");
}

// The splitter follows the rules as written out one scan a rule, on lines
// made of the characters that matter.
TEST(SplitLine, SplitsAsThePlainRules) {
  unsigned seed = 11;
  const char alphabet[] = "ab =;\t\rv9x";
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (int i = (seed >> 20) % 24; i > 0; --i) {
      seed = seed * 1103515245u + 12345u;
      line += alphabet[(seed >> 16) % (sizeof alphabet - 1)];
    }
    seed = seed * 1103515245u + 12345u;
    LineTokens tokens;
    std::string held;
    const ReferenceSplit plain = referenceSplit(line);
    ASSERT_EQ(splitHeld(tokens, line, held), plain.handled) << line;
    if (!plain.handled) continue;
    ASSERT_EQ(tokens.keyToken, plain.key) << line;
    ASSERT_EQ(tokens.valueToken.view(), plain.value) << line;
    ASSERT_EQ(tokens.afterKeyPos, plain.afterKeyPos) << line;
    ASSERT_EQ(tokens.charAfterKey, plain.charAfterKey) << line;
    ASSERT_EQ(tokens.afterValuePos, plain.afterValuePos) << line;
  }
}

std::vector<std::string> readAllLines(const std::string& bytes) {
  LineReader reader(bytes);
  std::vector<std::string> lines;
  std::string_view text;
  while (reader.readLine(text)) lines.emplace_back(text);
  return lines;
}

TEST(LineReader, RemovesOneNewlineThenOneCarriageReturn) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(readAllLines("a\nb\r\nc\r\r\nd\r"), (Lines{"a", "b", "c\r", "d"}));
  EXPECT_EQ(readAllLines(""), Lines{});
  EXPECT_EQ(readAllLines("\n\n"), (Lines{"", ""}));
}

TEST(LineReader, LongPhysicalLineArrivesInPiecesOf199) {
  const std::string a(199, 'a');
  const std::string b(199, 'b');
  using Lines = std::vector<std::string>;
  // 199 characters fill the piece; their newline arrives as an empty line,
  // which both passes ignore.
  EXPECT_EQ(readAllLines(a + "\nz\n"), (Lines{a, "", "z"}));
  // One character more: the 200th begins the next piece, the newline ends it.
  EXPECT_EQ(readAllLines(a + "X\nz\n"), (Lines{a, "X", "z"}));
  EXPECT_EQ(readAllLines(a + b + "cc\n"), (Lines{a, b, "cc"}));
  // A piece that ends in a carriage return loses it even without a newline.
  EXPECT_EQ(readAllLines(std::string(198, 'a') + "\r\r\n"), (Lines{std::string(198, 'a'), ""}));
}

TEST(LineReader, NulEndsTheTextOfItsPieceOnly) {
  std::string line = "cFamily = 52";
  line += '\0';
  line += "00\n";
  using Lines = std::vector<std::string>;
  EXPECT_EQ(readAllLines(line + "next\n"), (Lines{"cFamily = 52", "next"}));
  // Bytes past the first 199 of a long physical line are still a line of their own.
  std::string longLine(10, 'a');
  longLine += '\0';
  longLine += std::string(188, 'b');  // 199 bytes so far
  longLine += "v = 5\n";
  EXPECT_EQ(readAllLines(longLine), (Lines{std::string(10, 'a'), "v = 5"}));
}

}  // namespace

namespace {

// The reader must give exactly the pieces the plain fgets reading gives,
// whatever the bytes: long lines, NULs, carriage returns, no last newline.
TEST(LineReader, GivesThePiecesFgetsGives) {
  std::string bytes;
  unsigned seed = 7;
  const char alphabet[] = "ab =;\t\r\n\n\0v9";
  for (int i = 0; i < 300000; ++i) {
    seed = seed * 1103515245u + 12345u;
    const unsigned pick = (seed >> 16) % 100;
    if (pick < 2) {
      bytes.append(150 + (seed >> 8) % 120, 'x');  // lines near and past 199
    } else {
      bytes += alphabet[(seed >> 16) % (sizeof alphabet - 1)];
    }
  }
  for (const std::string& input : {bytes, bytes.substr(0, 65535) + "\n", std::string(65536 + 198, 'y') + "\r",
                                   std::string("ab\nc"), std::string(65536, 'w') + "\nz"}) {
    TempStream plainFile(input);
    LineReader reader(input);
    std::string plain;
    std::string_view block;
    std::size_t pieces = 0;
    for (;;) {
      const bool gotPlain = readReferenceLine(plainFile.get(), plain);
      const bool gotBlock = reader.readLine(block);
      ASSERT_EQ(gotPlain, gotBlock) << "piece " << pieces;
      if (!gotPlain) break;
      ASSERT_EQ(plain, block) << "piece " << pieces;
      // The splitting relies on the NUL or line feed after the text.
      const char after = block.data()[block.size()];
      ASSERT_TRUE(after == '\0' || after == '\n') << "piece " << pieces;
      // A value read a word at a time from the piece, bytes past its end and
      // all, is the value copied byte by byte from the plain line.
      const ReferenceSplit plainSplit = referenceSplit(plain);
      LineTokens blockTokens;
      ASSERT_EQ(splitKey(blockTokens, block), plainSplit.handled) << "piece " << pieces;
      if (plainSplit.handled) {
        splitValue(blockTokens);
        ASSERT_EQ(blockTokens.valueToken.view(), plainSplit.value) << "piece " << pieces;
        ASSERT_EQ(blockTokens.afterValuePos, plainSplit.afterValuePos) << "piece " << pieces;
      }
      ++pieces;
    }
    EXPECT_GT(pieces, 0u);
  }
}

}  // namespace

namespace {

// A line that opens "v = " is split at once, into the fields splitKey would
// give; any other line is left to splitKey.
TEST(LineReader, SplitsAPairOpeningAsSplitKeyWould) {
  const struct {
    std::string line;
    bool opens;
  } cases[] = {
      {"v = 9403", true},
      {"v = ", true},
      {"v =  \t-5 ; c", true},
      {"v = fPlaySetProb", true},
      {"v =9403", false},
      {"v  = 9403", false},
      {" v = 9403", false},
      {"vx = 1", false},
      {"v\t= 1", false},
      {"v", false},
      {"", false},
      {"V = 1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string bytes = c.line + "\n";
    LineReader reader(bytes);
    std::string_view text;
    ASSERT_TRUE(reader.readLine(text));
    LineTokens opened;
    ASSERT_EQ(splitPairOpening(opened, text), c.opens);
    if (!c.opens) continue;
    LineTokens split;
    ASSERT_TRUE(splitKey(split, text));
    splitValue(opened);
    splitValue(split);
    EXPECT_EQ(opened.text, split.text);
    EXPECT_EQ(opened.keyToken, split.keyToken);
    EXPECT_EQ(opened.firstKeyChar, split.firstKeyChar);
    EXPECT_EQ(opened.afterKeyPos, split.afterKeyPos);
    EXPECT_EQ(opened.charAfterKey, split.charAfterKey);
    EXPECT_EQ(opened.valueToken, split.valueToken);
    EXPECT_EQ(opened.afterValuePos, split.afterValuePos);
  }
}

std::vector<std::int32_t> lineNumbersOfPieces(const std::string& bytes) {
  LineReader reader(bytes);
  std::vector<std::int32_t> numbers;
  std::string_view text;
  while (reader.readLine(text)) numbers.push_back(reader.lineNumber());
  return numbers;
}

// Lines are numbered as an editor numbers them: by line feed, so the pieces
// of a long line share its number and a lone carriage return starts nothing.
TEST(LineReader, NumbersPiecesByTheLineTheyLieOn) {
  using Numbers = std::vector<std::int32_t>;
  const std::string piece(199, 'a');
  struct Case {
    const char* note;
    std::string bytes;
    Numbers numbers;
  } cases[] = {
      {"one line a piece", "a\nb\nc", {1, 2, 3}},
      {"empty lines count", "\n\nx\n", {1, 2, 3}},
      {"CR LF ends a line once", "a\r\nb\r\n", {1, 2}},
      {"a lone CR is no line end", "a\rb\nc\n", {1, 2}},
      {"a long line in three pieces", piece + piece + "tail\nnext\n", {1, 1, 1, 2}},
      {"199 characters, then the newline as a piece of its own", piece + "\nnext\n", {1, 1, 2}},
      {"a NUL cuts the text, not the line", std::string("a\0b\nc\n", 6), {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(lineNumbersOfPieces(c.bytes), c.numbers);
  }
}

}  // namespace
