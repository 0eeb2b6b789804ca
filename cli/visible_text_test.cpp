/*
 * Checks the exact bytes written for short texts, then takes the same writer's output as the
 * yardstick for copying a whole stream.
 */
#include "cli/visible_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

std::string visible(const std::string& text) {
  return capture([&](std::FILE* out) { writeVisible(text, out); });
}

TEST(VisibleText, ControlCharactersAreShownInCaretNotation) {
  struct Case {
    const char* note;
    // A std::string can hold a NUL; that case passes its length, since the literal alone would end
    // at its first byte.
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "Red Panda description:\n", "Red Panda description:\n"},
      {"tab and line feed act", "a\tb\n", "a\tb\n"},
      {"a title sequence", "\033]0;owned\007Bear", "^[]0;owned^G" "Bear"},
      {"clear screen", "\033[2J\033[H", "^[[2J^[[H"},
      {"carriage return, which could overwrite a line", "ok\rfake", "ok^Mfake"},
      {"NUL and the last C0 character", std::string("\0\x1f", 2), "^@^_"},
      {"DEL", "\x7f", "^?"},
      {"bytes from 128 up are left alone", "\xc3\xa9\x9b", "\xc3\xa9\x9b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(visible(c.text), c.shown);
  }
}

TEST(VisibleText, CopyShowsAWholeStreamAcrossBlocks) {
  std::string text;
  // 5000 lines of 11 to 14 bytes make 68890 bytes, over four of copyVisible's 16384-byte blocks,
  // so the copy has to join them without a seam.
  for (int i = 0; i < 5000; ++i) text += "line\033[1m\t" + std::to_string(i) + "\n";
  TempStream from(text);
  EXPECT_EQ(capture([&](std::FILE* out) { EXPECT_TRUE(copyVisible(from.get(), out)); }), visible(text));
}

}  // namespace
