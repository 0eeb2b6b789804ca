#include "io/visible_text.h"

#include "text/utf8.h"

namespace {

bool isShownC0(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7f; }

// c is a C0 control or DEL: '@' + c names the control character of a letter
// or sign; DEL is '?'.
void writeCaret(unsigned char c, std::FILE* stream) {
  const char shown[2] = {'^', static_cast<char>(c == 0x7f ? '?' : '@' + c)};
  std::fwrite(shown, 1, sizeof shown, stream);
}

// c is 80 to 9F, the C1 control or the byte.
void writeC1(unsigned char c, std::FILE* stream) {
  std::fwrite("M-", 1, 2, stream);
  writeCaret(static_cast<unsigned char>(c - 0x80), stream);
}

// A byte 80 to BF that belongs to no character: a C1 byte is shown.
void writeLoneByte(unsigned char c, std::FILE* stream) {
  if (c <= 0x9f) {
    writeC1(c, stream);
  } else {
    std::fputc(c, stream);
  }
}

// How many bytes the UTF-8 character that lead begins has, or 0 when lead
// begins none.
std::size_t characterLength(unsigned char lead) {
  const int continuations = utf8Lead(lead).continuations;
  return continuations > 0 ? static_cast<std::size_t>(continuations) + 1 : 0;
}

// A whole character from C2 80 to C2 9F is a C1 control.
bool isC1Character(const unsigned char* character) { return character[0] == 0xc2 && character[1] <= 0x9f; }

}  // namespace

void VisibleText::writeHeldAsBytes(std::FILE* stream) {
  if (heldLength_ == 0) return;
  // The lead byte is no control; what followed it is looked at alone.
  std::fputc(held_[0], stream);
  for (std::size_t i = 1; i < heldLength_; ++i) writeLoneByte(held_[i], stream);
  heldLength_ = 0;
}

void VisibleText::write(std::string_view part, std::FILE* stream) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(part.data());
  const std::size_t size = part.size();
  std::size_t i = 0;
  // A character held from the last part is completed first, or broken. It
  // holds at most three of its four bytes, which the compiler is told.
  while (heldLength_ > 0 && heldLength_ < sizeof held_ && i < size) {
    if (!utf8Continues(held_[0], heldLength_, bytes[i])) {
      writeHeldAsBytes(stream);
      break;
    }
    held_[heldLength_++] = bytes[i++];
    if (heldLength_ == characterLength(held_[0])) {
      if (isC1Character(held_)) {
        writeC1(held_[1], stream);
      } else {
        std::fwrite(held_, 1, heldLength_, stream);
      }
      heldLength_ = 0;
    }
  }
  // Bytes that stay as they are go out together, from start up to i.
  std::size_t start = i;
  auto writeKept = [&] { std::fwrite(bytes + start, 1, i - start, stream); };
  while (i < size) {
    const unsigned char c = bytes[i];
    if (c < 0x80) {
      if (isShownC0(c)) {
        writeKept();
        writeCaret(c, stream);
        start = i + 1;
      }
      ++i;
      continue;
    }
    const std::size_t length = characterLength(c);
    if (length == 0) {
      if (c <= 0x9f) {
        writeKept();
        writeC1(c, stream);
        start = i + 1;
      }
      ++i;
      continue;
    }
    std::size_t matched = 1;
    while (matched < length && i + matched < size && utf8Continues(c, matched, bytes[i + matched])) ++matched;
    if (matched == length) {
      if (isC1Character(bytes + i)) {
        writeKept();
        writeC1(bytes[i + 1], stream);
        start = i + length;
      }
      i += length;
    } else if (i + matched == size) {
      // Cut by the end of the part: the next part says what it is.
      writeKept();
      for (std::size_t k = 0; k < matched; ++k) held_[k] = bytes[i + k];
      heldLength_ = matched;
      return;
    } else {
      // A broken character: its lead stays, and the bytes after it are
      // looked at alone.
      ++i;
    }
  }
  writeKept();
}

void VisibleText::finish(std::FILE* stream) { writeHeldAsBytes(stream); }

void writeVisible(std::string_view text, std::FILE* stream) {
  VisibleText visible;
  visible.write(text, stream);
  visible.finish(stream);
}
