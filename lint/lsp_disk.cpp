/*
 * Encodes the client's text as its file would hold it, and converts between byte offsets in that
 * result and the protocol's positions. savedFormOf takes the form from the file's bytes, and
 * encodeForDisk writes text in that form or names the first character that does not fit.
 * DiskPlaces then indexes the encoded bytes twice, by the checker's lines and by the protocol's,
 * because a lone CR ends a line only for the client. It holds a view, so the bytes must outlive it
 * and stay unchanged.
 */
#include "lint/lsp_disk.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/utf8.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// Windows-1252's byte for each code point that is not its own byte, worked
// out once from the decoding the linter uses everywhere.
struct Windows1252Bytes {
  std::array<std::uint32_t, 32> codes{};  // of the bytes 0x80 to 0x9F
  Windows1252Bytes() {
    for (unsigned byte = 0x80; byte < 0xa0; ++byte) {
      const std::string one = toUtf8(std::string(1, static_cast<char>(byte)), TextEncoding::Windows1252);
      codes[byte - 0x80] = utf8CodePoint(one.data(), one.size());
    }
  }
  bool byteOf(std::uint32_t code, char& byte) const {
    // These codes are their own byte: U+00E9 is E9. Codes 0x80 to 0x9F are left to the table,
    // where the euro sign U+20AC is found at index 0 and gives 80, and U+0081 at index 1 gives 81.
    if (code < 0x80 || (code >= 0xa0 && code <= 0xff)) {
      byte = static_cast<char>(code);
      return true;
    }
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == code) {
        byte = static_cast<char>(0x80 + i);
        return true;
      }
    }
    return false;
  }
};

// The character at text[at]: its length, and its code; a byte that begins
// no character, or a half of a UTF-16 pair, is length 0.
std::size_t characterAt(std::string_view text, std::size_t at, std::uint32_t& code) {
  const std::size_t length = utf8CharacterAt(text, at);
  if (length > 0) {
    code = utf8CodePoint(text.data() + at, length);
    return length;
  }
  // The halves a change left on their own: ED A0..BF and one more byte.
  if (at + 3 <= text.size() && static_cast<unsigned char>(text[at]) == 0xed) {
    // The low six bits of the second and third bytes go under 0xD000: ED B8 80 gives 0xD000 +
    // 0xE00 + 0 = 0xDE00.
    code = 0xd000 | (static_cast<unsigned char>(text[at + 1]) & 0x3fu) << 6 |
           (static_cast<unsigned char>(text[at + 2]) & 0x3fu);
    return 0;
  }
  code = static_cast<unsigned char>(text[at]);
  return 0;
}

// How many bytes to mark as bad where characterAt returned 0: the three of a half pair, else one.
std::size_t badLength(std::string_view text, std::size_t at) {
  return at + 3 <= text.size() && static_cast<unsigned char>(text[at]) == 0xed ? 3 : 1;
}

bool encodeUtf8(std::string_view text, std::string& bytes, Unencodable& bad) {
  // Valid text is copied whole. The loop below only looks for the character to report and appends
  // nothing, so bytes then holds at most the mark.
  if (isUtf8(text)) {
    bytes.append(text);
    return true;
  }
  for (std::size_t at = 0; at < text.size();) {
    std::uint32_t code = 0;
    const std::size_t length = characterAt(text, at, code);
    if (length == 0) {
      bad = {at, badLength(text, at), code};
      return false;
    }
    at += length;
  }
  return false;
}

bool encode1252(std::string_view text, std::string& bytes, Unencodable& bad) {
  static const Windows1252Bytes table;
  bytes.reserve(bytes.size() + text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      bytes += static_cast<char>(c);
      ++at;
      continue;
    }
    std::uint32_t code = 0;
    const std::size_t length = characterAt(text, at, code);
    char byte = 0;
    // Length 0 is tested first, because the code then is no character and could still match a byte
    // of the table. On failure bytes keeps what was encoded before this character.
    if (length == 0 || !table.byteOf(code, byte)) {
      bad = {at, length == 0 ? badLength(text, at) : length, code};
      return false;
    }
    bytes += byte;
    at += length;
  }
  return true;
}

// Windows-1252 bytes as the protocol's units: every character is in the
// Basic Multilingual Plane; in UTF-8 it takes one to three bytes.
std::size_t units1252(std::string_view bytes, PositionEncoding positions) {
  if (positions == PositionEncoding::Utf16) return bytes.size();
  std::size_t units = 0;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    units += c < 0x80 ? 1 : (c >= 0xa0 ? 2 : 3);
  }
  return units;
}

}  // namespace

SavedForm savedFormOf(std::string_view fileBytes) {
  SavedForm form;
  form.encoding = encodingOfText(fileBytes);
  // Only a UTF-8 file can have the mark; in Windows-1252 the same three bytes would be ordinary
  // letters.
  form.byteOrderMark = form.encoding == TextEncoding::Utf8 && fileBytes.starts_with(kByteOrderMark);
  return form;
}

std::size_t markBytesAdded(std::string_view text, SavedForm form) {
  // Editors keep the mark out of the text and write it back when saving.
  return form.byteOrderMark && !text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

bool encodeForDisk(std::string_view text, SavedForm form, std::string& bytes, Unencodable& bad) {
  // assign drops whatever the caller's string held, and both encoders append after the mark.
  bytes.assign(kByteOrderMark.substr(0, markBytesAdded(text, form)));
  return form.encoding == TextEncoding::Utf8 ? encodeUtf8(text, bytes, bad) : encode1252(text, bytes, bad);
}

DiskPlaces::DiskPlaces(std::string_view bytes, TextEncoding encoding, std::size_t bomBytes, PositionEncoding positions)
    : bytes_(bytes),
      encoding_(encoding),
      bomBytes_(bomBytes),
      positions_(positions),
      protocolStarts_(protocolLineStarts(bytes)) {
  lineStarts_.push_back(0);
  for (const char* at = bytes.data();
       (at = static_cast<const char*>(std::memchr(at, '\n', bytes.data() + bytes.size() - at))) != nullptr;) {
    ++at;
    lineStarts_.push_back(static_cast<std::size_t>(at - bytes.data()));
  }
}

std::size_t DiskPlaces::lineStart(std::int32_t line) const {
  if (line < 1) return 0;
  const auto index = static_cast<std::size_t>(line - 1);
  // A line past the last starts at the end of the bytes, which lineLength relies on to measure a
  // last line without LF.
  return index < lineStarts_.size() ? lineStarts_[index] : bytes_.size();
}

std::size_t DiskPlaces::lineLength(std::int32_t line) const {
  if (line < 1 || static_cast<std::size_t>(line) > lineStarts_.size()) return 0;
  return lineStart(line + 1) - lineStart(line);
}

std::int32_t DiskPlaces::lineOf(std::size_t offset) const {
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  return static_cast<std::int32_t>(after - lineStarts_.begin());
}

std::size_t DiskPlaces::unitsOf(std::string_view bytes) const {
  return encoding_ == TextEncoding::Utf8 ? utf8Units(bytes, positions_) : units1252(bytes, positions_);
}

Position DiskPlaces::positionOf(std::size_t offset) const {
  offset = std::min(offset, bytes_.size());
  const auto after = std::upper_bound(protocolStarts_.begin(), protocolStarts_.end(), offset);
  const auto line = static_cast<std::size_t>(after - protocolStarts_.begin()) - 1;
  std::size_t start = protocolStarts_[line];
  // The mark is no part of the client's first line.
  if (line == 0) start = std::min(bomBytes_, offset);
  return {static_cast<std::int64_t>(line), static_cast<std::int64_t>(unitsOf(bytes_.substr(start, offset - start)))};
}

// Clamps a place outside the text: a negative line goes to the start after the mark, a line past
// the last to the end, and a character past its line to just before the line's ending.
std::size_t DiskPlaces::offsetOf(Position place) const {
  if (place.line < 0) return bomBytes_;
  if (static_cast<std::size_t>(place.line) >= protocolStarts_.size()) return bytes_.size();
  const auto line = static_cast<std::size_t>(place.line);
  std::size_t at = line == 0 ? bomBytes_ : protocolStarts_[line];
  std::size_t end = line + 1 < protocolStarts_.size() ? protocolStarts_[line + 1] : bytes_.size();
  while (end > at && (bytes_[end - 1] == '\n' || bytes_[end - 1] == '\r')) --end;
  std::int64_t units = place.character;
  while (at < end && units > 0) {
    std::size_t length = 1;
    if (encoding_ == TextEncoding::Utf8) {
      // At least one byte, so that a byte that begins no character cannot stall the loop.
      length = std::max<std::size_t>(utf8CharacterAt(bytes_.substr(0, end), at), 1);
    }
    const auto taken = static_cast<std::int64_t>(unitsOf(bytes_.substr(at, length)));
    // The place is inside this character, so it stands before it: E9 in Windows-1252 is two UTF-8
    // units, and character 1 stays at offset 0.
    if (taken > units) break;
    units -= taken;
    at += length;
  }
  return at;
}
