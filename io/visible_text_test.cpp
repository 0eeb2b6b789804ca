/*
 * Compares, byte for byte, what the control-character filter writes with what a terminal should
 * get. Two tests send whole strings through a helper that captures the output and check it against
 * tables. The last sends one string in three parts through a single filter object and expects the
 * same output as for the whole, so it covers the bytes held between writes.
 */
#include "io/visible_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"

namespace {

std::string visible(const std::string& text) {
  return capture([&](std::FILE* out) { writeVisible(text, out); });
}

// The shown sign is the control's value plus 40 hex: ESC, 1B, gives 5B, the '['. DEL would go past
// 7F that way, so it has its own sign.
TEST(VisibleText, ControlCharactersAreShownInCaretNotation) {
  struct Case {
    const char* note;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "Red Panda description:\n", "Red Panda description:\n"},
      {"tab and line feed act", "a\tb\n", "a\tb\n"},
      {"a title sequence", "\033]0;owned\007Bear",
       "^[]0;owned^G"
       "Bear"},
      {"clear screen", "\033[2J\033[H", "^[[2J^[[H"},
      {"carriage return, which could overwrite a line", "ok\rfake", "ok^Mfake"},
      {"NUL and the last C0 character", std::string("\0\x1f", 2), "^@^_"},
      {"DEL", "\x7f", "^?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(visible(c.text), c.shown);
  }
}

// U+0080 to U+009F in UTF-8, and the bytes 80 to 9F where they belong to no
// UTF-8 character, are C1 controls to some terminal; every other character
// keeps its bytes, whichever of them lie in 80 to 9F.
TEST(VisibleText, C1ControlsAreShownAndUtf8LettersKept) {
  struct Case {
    const char* note;
    // Literals are split after a hex escape that a hex digit follows: unsplit, "\x9b2" would be
    // read as one escape.
    std::string text;
    std::string shown;
  } cases[] = {
      {"CSI in UTF-8, which erases a line in VS Code's terminal",
       "\xc2\x9b"
       "2K",
       "M-^[2K"},
      {"the first and last C1 characters", "\xc2\x80\xc2\x9f", "M-^@M-^_"},
      {"U+00A0 and U+00E9 follow them", "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
      {"a lone CSI byte, as an 8-bit terminal reads it",
       "a\x9b"
       "2Jb",
       "aM-^[2Jb"},
      {"e with caron, whose second byte is 9B",
       "Ko\xc4\x9b"
       "n",
       "Ko\xc4\x9b"
       "n"},
      {"three- and four-byte letters with bytes in 80 to 9F", "\xe2\x80\x94\xf0\x9f\x90\xbc",
       "\xe2\x80\x94\xf0\x9f\x90\xbc"},
      {"a letter cut short: its lead stays, its 9B is a lone byte",
       "\xe4\x9b"
       "x",
       "\xe4M-^[x"},
      {"an overlong form of CSI", "\xc1\x9b", "\xc1M-^["},
      {"an overlong three-byte form", "\xe0\x82\x9b", "\xe0M-^BM-^["},
      {"a surrogate's bytes", "\xed\xa0\x80", "\xed\xa0M-^@"},
      {"bytes from A0 up that belong to no letter", "\xa0\xff\xf5", "\xa0\xff\xf5"},
      {"a letter cut by the end of the text", "ab\xf0\x9f\x90", "ab\xf0M-^_M-^P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(visible(c.text), c.shown);
  }
}

// A report comes in blocks cut anywhere, even inside a character: every cut
// gives what the whole text gives.
TEST(VisibleText, PartsCutAnywhereShowAsTheWhole) {
  const std::string text =
      "ab\xc2\x9b"
      "c\xc4\x9b\xf0\x9f\x90\xbc\xe4\x9b"
      "d\033\xc2";
  const std::string whole = visible(text);
  // Equal cuts give an empty middle part, which must leave held bytes alone. Cuts at 8 and 9
  // spread the four-byte character over all three parts.
  for (std::size_t first = 0; first <= text.size(); ++first) {
    for (std::size_t second = first; second <= text.size(); ++second) {
      SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
      const std::string parts = capture([&](std::FILE* out) {
        VisibleText visible;
        visible.write(text.substr(0, first), out);
        visible.write(text.substr(first, second - first), out);
        visible.write(text.substr(second), out);
        // The text ends in a lone C2, which stays held until this call; without it that byte would
        // be missing.
        visible.finish(out);
      });
      EXPECT_EQ(parts, whole);
    }
  }
  // Parts and whole could agree on the same wrong output, so the whole is pinned too.
  EXPECT_EQ(whole, "abM-^[c\xc4\x9b\xf0\x9f\x90\xbc\xe4M-^[d^[\xc2");
}

}  // namespace
