/*
 * Checks printWrappedList through the exact text it writes, which wrapped captures as one string,
 * indents and newlines included. One test follows a regular list, one takes the edges of the cut
 * from a table, and the last rejoins the lines of an irregular list to get its input back.
 */
#include "report/wrapped_list.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

std::string wrapped(const std::string& text) {
  return captureReport([&](CheckOutput& out) { printWrappedList(text, out); });
}

// n entries of eight characters joined by ", ".
std::string entries(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i > 0 ? ", " : "") + std::string("Entry-") + char('A' + i) + "x";
  return text;
}

TEST(PrintWrappedList, WorkedExampleBreaksAtTheLastCommaWithinTheWidth) {
  // Twelve entries make 12 * 8 + 11 * 2 = 118 characters, with commas at 8, 18 and so on. The last
  // one up to index 77 is at 68, so the second line starts at 70, past the comma and its blank.
  const std::string text = entries(12);
  ASSERT_EQ(text.size(), 118u);
  EXPECT_EQ(wrapped(text), " " + text.substr(0, 68) + "\n " + text.substr(70) + "\n");
}

TEST(PrintWrappedList, EdgeCases) {
  // With a comma at index 76 the text is 77 characters and prints whole, comma included; with one
  // at index 77 it is too long, so that comma becomes the cut and is dropped.
  const std::string a76(76, 'a');
  const std::string a77(77, 'a');
  struct Case {
    const char* note;
    std::string text;
    std::string output;
  };
  const Case cases[] = {
      {"empty text prints nothing", "", ""},
      {"77 characters stay one line", a76 + ",", " " + a76 + ",\n"},
      {"comma at index 77 cuts exactly 77", a77 + ", tail", " " + a77 + "\n tail\n"},
      {"a final comma chosen as the cut leaves nothing", a77 + ",", " " + a77 + "\n"},
      {"only one blank is skipped", "ab," + std::string(74, 'c') + ",  next",
       " ab," + std::string(74, 'c') + "\n  next\n"},
      {"no blank after the comma", std::string(70, 'd') + ",eeeeeeeeee,f",
       " " + std::string(70, 'd') + "\n eeeeeeeeee,f\n"},
      {"a comma at index 0 is never a cut", "," + std::string(80, 'g'), " ," + std::string(76, 'g') + "\n gggg\n"},
      {"a comma at index 1 is the lowest cut", "g," + std::string(80, 'h'),
       " g\n " + std::string(77, 'h') + "\n hhh\n"},
      {"no comma at all: cut hard at the width", std::string(160, 'h'),
       " " + std::string(77, 'h') + "\n " + std::string(77, 'h') + "\n hhhhhh\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(wrapped(c.text), c.output);
  }
}

TEST(PrintWrappedList, NoLineIsLongerThan78AndNoNameIsSplit) {
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += (i > 0 ? ", " : "") + std::string("Norfolk Island Pine Tree (RV)").substr(0, 5 + i % 25);
  const std::string out = wrapped(text);
  std::size_t start = 0;
  std::string joined;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    EXPECT_LE(line.size(), 78u);
    EXPECT_EQ(line[0], ' ');
    // Each break dropped a comma and one blank, so joining with ", " must restore text; a name cut
    // in two would gain a separator here.
    joined += (joined.empty() ? "" : ", ") + line.substr(1);
    start = end + 1;
  }
  EXPECT_EQ(joined, text);
}

}  // namespace
