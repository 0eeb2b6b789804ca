/*
 * Bytes that need no change are written in runs; a control character ends the run and goes out as
 * two characters.
 */
#include "cli/visible_text.h"

namespace {

bool shownInCaretNotation(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7f; }

}  // namespace

void writeVisible(std::string_view text, std::FILE* stream) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte from 128 up would be negative and count as below 0x20.
    const auto c = static_cast<unsigned char>(text[i]);
    if (!shownInCaretNotation(c)) continue;
    std::fwrite(text.data() + start, 1, i - start, stream);
    // '@' + c names the control character of a letter or sign; DEL is '?'.
    const char shown[2] = {'^', static_cast<char>(c == 0x7f ? '?' : '@' + c)};
    std::fwrite(shown, 1, sizeof shown, stream);
    start = i + 1;
  }
  std::fwrite(text.data() + start, 1, text.size() - start, stream);
}

bool copyVisible(std::FILE* from, std::FILE* to) {
  char block[16384];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, from)) > 0) {
    // Each byte is judged alone, so a block may end inside a UTF-8 character or an escape
    // sequence.
    writeVisible({block, got}, to);
    if (std::ferror(to) != 0) return false;
  }
  return std::ferror(from) == 0;
}
