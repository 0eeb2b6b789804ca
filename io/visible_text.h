// Text for a terminal: control characters shown instead of obeyed.
//
// A name, cName or description can hold escape sequences that retitle or
// clear a terminal, or move its cursor to fake lines. Written to a terminal,
// each C0 control character other than tab and line feed, and DEL, is shown
// in caret notation, as cat -v and less show them: ESC as ^[, BEL as ^G, CR
// as ^M, DEL as ^?. Two characters keep the report's columns close to what
// they are, and the form is the one terminal users already read.
//
// The C1 controls act as well: a terminal that reads UTF-8 (VS Code's among
// them) takes U+009B, the bytes C2 9B, for CSI, and an 8-bit terminal takes
// the lone byte 9B for it. Each such control, as a UTF-8 character or as a
// byte 80 to 9F that belongs to no UTF-8 character, is shown as cat -v shows
// that byte: M- and the caret form of the control 80 below it, so CSI is
// M-^[. The bytes of every other UTF-8 character stay as they are, also
// where they lie in 80 to 9F (the letter e with caron is C4 9B), so names
// in any language stay readable; so do bytes from A0 up that belong to none.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

// Writes a text that comes in parts, as a report does, with its control
// characters shown. A UTF-8 character cut at the end of one part is judged
// with the start of the next, so parts may be cut anywhere.
class VisibleText {
 public:
  void write(std::string_view part, std::FILE* stream);
  // Writes what was held back of a character the text ended in the middle of.
  void finish(std::FILE* stream);

 private:
  // Writes the held bytes as bytes of no character and holds none.
  void writeHeldAsBytes(std::FILE* stream);

  unsigned char held_[4] = {};  // the start of a character cut at the end of a part
  std::size_t heldLength_ = 0;
};

// Writes a whole text, such as a file name, with its control characters shown.
void writeVisible(std::string_view text, std::FILE* stream);
