#include "lint/lsp_text.h"

#include <algorithm>
#include <cstring>

namespace {

// The bytes a character takes from its lead byte; 1 for a byte that leads
// none, which the units count as one character.
std::size_t leadLength(unsigned char lead) {
  if (lead >= 0xf0 && lead <= 0xf7) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

// The length of the character at text[at] as the units count it: the
// bytes its lead byte says, when all of them are there and continue it.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const std::size_t length = leadLength(static_cast<unsigned char>(text[at]));
  if (length == 1 || length > text.size() - at) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) return 1;
  }
  return length;
}

std::size_t unitsOfCharacter(std::size_t length, PositionEncoding encoding) {
  if (encoding == PositionEncoding::Utf8) return length;
  return length == 4 ? 2 : 1;
}

// A half of a UTF-16 pair in three bytes: ED A0..AF for the first, ED
// B0..BF for the second.
bool isFirstHalf(std::string_view text, std::size_t at) {
  return at + 3 <= text.size() && static_cast<unsigned char>(text[at]) == 0xed &&
         (static_cast<unsigned char>(text[at + 1]) & 0xf0) == 0xa0;
}
bool isSecondHalf(std::string_view text, std::size_t at) {
  return at + 3 <= text.size() && static_cast<unsigned char>(text[at]) == 0xed &&
         (static_cast<unsigned char>(text[at + 1]) & 0xf0) == 0xb0;
}

std::uint32_t codeOfThree(std::string_view text, std::size_t at) {
  return (static_cast<unsigned char>(text[at]) & 0x0fu) << 12 |
         (static_cast<unsigned char>(text[at + 1]) & 0x3fu) << 6 | (static_cast<unsigned char>(text[at + 2]) & 0x3fu);
}

void putThree(char* out, std::uint32_t code) {
  out[0] = static_cast<char>(0xe0 | (code >> 12));
  out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3f));
  out[2] = static_cast<char>(0x80 | (code & 0x3f));
}

std::uint32_t codeOfFour(std::string_view text, std::size_t at) {
  return (static_cast<unsigned char>(text[at]) & 0x07u) << 18 |
         (static_cast<unsigned char>(text[at + 1]) & 0x3fu) << 12 |
         (static_cast<unsigned char>(text[at + 2]) & 0x3fu) << 6 | (static_cast<unsigned char>(text[at + 3]) & 0x3fu);
}

// The end of the line that begins at start, before its line break.
std::size_t lineEndFrom(std::string_view text, std::size_t start, std::size_t nextStart) {
  std::size_t end = nextStart;
  if (end > start && text[end - 1] == '\n') --end;
  if (end > start && text[end - 1] == '\r') --end;
  return end;
}

// Walks line [start, end) to units of the protocol: the byte reached, and
// whether the place falls after the first half of a character of four bytes.
struct Reached {
  std::size_t offset;
  bool insidePair;
};

Reached walkUnits(std::string_view text, std::size_t start, std::size_t end, std::int64_t units,
                  PositionEncoding encoding) {
  std::size_t at = start;
  while (at < end && units > 0) {
    const std::size_t length = characterLength(text.substr(0, end), at);
    const auto taken = static_cast<std::int64_t>(unitsOfCharacter(length, encoding));
    if (taken > units) return {at, encoding == PositionEncoding::Utf16 && length == 4};
    units -= taken;
    at += length;
  }
  return {at, false};
}

}  // namespace

std::size_t utf8Units(std::string_view text, PositionEncoding encoding) {
  if (encoding == PositionEncoding::Utf8) return text.size();
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = characterLength(text, at);
    units += unitsOfCharacter(length, encoding);
    at += length;
  }
  return units;
}

std::vector<std::size_t> protocolLineStarts(std::string_view text) {
  std::vector<std::size_t> starts{0};
  const char* const data = text.data();
  std::size_t at = 0;
  while (at < text.size()) {
    const void* found = nullptr;
    // Most texts have no CR but at the ends of lines: find the next break fast.
    const char* lf = static_cast<const char*>(std::memchr(data + at, '\n', text.size() - at));
    const char* cr =
        static_cast<const char*>(std::memchr(data + at, '\r', (lf ? lf : data + text.size()) - (data + at)));
    found = cr != nullptr ? cr : lf;
    if (found == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - data) + 1;
    if (found == cr && at < text.size() && text[at] == '\n') ++at;
    starts.push_back(at);
  }
  return starts;
}

DocumentText::DocumentText(std::string text) : text_(std::move(text)), lineStarts_(protocolLineStarts(text_)) {}

std::size_t DocumentText::offsetOf(Position place, PositionEncoding encoding) const {
  if (place.line < 0) return 0;
  if (static_cast<std::size_t>(place.line) >= lineStarts_.size()) return text_.size();
  const auto line = static_cast<std::size_t>(place.line);
  const std::size_t start = lineStarts_[line];
  const std::size_t next = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : text_.size();
  return walkUnits(text_, start, lineEndFrom(text_, start, next), place.character, encoding).offset;
}

std::size_t DocumentText::splitAt(Position place, PositionEncoding encoding) {
  if (place.line < 0 || static_cast<std::size_t>(place.line) >= lineStarts_.size()) return offsetOf(place, encoding);
  const auto line = static_cast<std::size_t>(place.line);
  const std::size_t start = lineStarts_[line];
  const std::size_t next = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : text_.size();
  const Reached reached = walkUnits(text_, start, lineEndFrom(text_, start, next), place.character, encoding);
  if (!reached.insidePair) return reached.offset;
  // The character becomes its two halves, three bytes each: the text grows
  // by two bytes, in this line only.
  const std::uint32_t code = codeOfFour(text_, reached.offset) - 0x10000;
  char halves[6];
  putThree(halves, 0xd800 + (code >> 10));
  putThree(halves + 3, 0xdc00 + (code & 0x3ff));
  text_.replace(reached.offset, 4, halves, 6);
  for (std::size_t i = line + 1; i < lineStarts_.size(); ++i) lineStarts_[i] += 2;
  return reached.offset + 3;
}

void DocumentText::joinHalvesAt(std::size_t offset) {
  if (offset < 3 || !isFirstHalf(text_, offset - 3) || !isSecondHalf(text_, offset)) return;
  const std::uint32_t code =
      0x10000 + ((codeOfThree(text_, offset - 3) - 0xd800) << 10) + (codeOfThree(text_, offset) - 0xdc00);
  std::string whole;
  whole += static_cast<char>(0xf0 | (code >> 18));
  whole += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
  whole += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
  whole += static_cast<char>(0x80 | (code & 0x3f));
  text_.replace(offset - 3, 6, whole);
}

void DocumentText::replace(Position start, Position end, std::string_view replacement, PositionEncoding encoding) {
  // The end first: splitting at the start moves the bytes after it.
  std::size_t to = splitAt(end, encoding);
  const std::size_t grown = text_.size();
  std::size_t from = splitAt(start, encoding);
  to += text_.size() - grown;
  if (to < from) to = from;
  text_.replace(from, to - from, replacement);
  // Where the new text meets the old, two halves may make a character again.
  joinHalvesAt(from + replacement.size());
  joinHalvesAt(from);
  lineStarts_ = protocolLineStarts(text_);
}
