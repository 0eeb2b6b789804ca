// Reading and splitting the lines of an animal file.
//
// Both passes read the file through a LineReader and split each line with
// splitKey and splitValue, so they see exactly the same lines: pieces of at
// most 199 characters, each split into a key, a value of at most 8
// characters, and the positions the second pass needs.
//
// What runs for every line is defined in this header so that the passes'
// loops can inline it: on a typical line a call costs as much as the work.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/characters.h"
#include "base/check_record.h"

// Hands out the pieces of the bytes of a file that a reading with fgets
// into a 200-byte buffer would give: the unread bytes up to and including
// the next newline, but never more than 199 of them, cut at a NUL byte, then
// trimmed of one newline and one carriage return. The scans of splitKey and
// splitValue need no test for the end, since a byte that ends them stands
// after the text, and may read a word past any character. A piece that the
// line feed or NUL ending it follows, with a word's room after that, is
// handed out where it lies, as nearly every line of a file is; any other is
// copied into a buffer of the reader's own, with a NUL after it. Copying
// every piece cost a tenth of a check.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes), nul_(findNul(0)) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next piece as fgets would give it: cut at a NUL byte, then
  // trimmed. The text stays in place until the next call, and a NUL or a
  // line feed stands right after it. The 8 bytes from any character of the
  // text or the byte after it may be read, as splitValue reads the value.
  // False after the last piece.
  bool readLine(std::string_view& text) {
    if (next_ >= bytes_.size()) return false;
    const std::size_t start = next_;
    const std::size_t limit = std::min(bytes_.size() - start, kPieceLength);
    std::size_t end = start + limit;
    std::int32_t endsLine = 0;
    if (const void* newline = std::memchr(bytes_.data() + start, '\n', limit)) {
      end = static_cast<std::size_t>(static_cast<const char*>(newline) - bytes_.data());
      endsLine = 1;
    }
    next_ = end + static_cast<std::size_t>(endsLine);
    // The pieces of a long line share its number; the piece after a line
    // feed starts the next one.
    const bool wholeLine = startsLine_ == 1 && (endsLine == 1 || next_ == bytes_.size());
    wholeLineBytes_ = wholeLine ? static_cast<std::uint32_t>(next_ - start) : 0;
    lineNumber_ += startsLine_;
    startsLine_ = endsLine;
    // A NUL byte ends the text, as it ends the string fgets gives; then one
    // carriage return goes, the newline being gone already.
    if (nul_ < end) {
      end = nul_;
      nul_ = findNul(next_);
    }
    if (end > start && bytes_[end - 1] == '\r') --end;
    const std::size_t length = end - start;
    if (end + kSlack < bytes_.size() && (bytes_[end] == '\n' || bytes_[end] == '\0')) {
      text = {bytes_.data() + start, length};
      return true;
    }
    std::memcpy(piece_.data(), bytes_.data() + start, length);
    piece_[length] = '\0';
    text = {piece_.data(), length};
    return true;
  }

  // The line of the file the last piece lies on, counted by line feed from
  // 1 as an editor counts it; 0 before the first piece.
  std::int32_t lineNumber() const { return lineNumber_; }

  // The bytes of the last piece's line, its ending included, when the piece
  // is all of that line; 0 for a line read in pieces.
  std::uint32_t wholeLineBytes() const { return wholeLineBytes_; }

 private:
  // The most an fgets with a 200-byte buffer reads in one call.
  static constexpr std::size_t kPieceLength = LineText::kMaxLength;
  // The bytes after a piece's end that a word read from it may cover.
  static constexpr std::size_t kSlack = sizeof(std::uint64_t);

  // The first NUL byte at or after from, or the end of the bytes.
  std::size_t findNul(std::size_t from) const {
    if (from >= bytes_.size()) return bytes_.size();
    const void* nul = std::memchr(bytes_.data() + from, '\0', bytes_.size() - from);
    return nul == nullptr ? bytes_.size() : static_cast<std::size_t>(static_cast<const char*>(nul) - bytes_.data());
  }

  std::string_view bytes_;
  std::size_t next_ = 0;  // the first byte of the next piece
  std::size_t nul_;       // the first NUL byte at or after next_, or the end
  std::int32_t lineNumber_ = 0;
  std::int32_t startsLine_ = 1;  // 1 when the next piece begins a new line
  std::uint32_t wholeLineBytes_ = 0;
  std::array<char, kPieceLength + 1 + kSlack> piece_{};
};

namespace line_splitting {

// What a character does, for the scans of splitKey and splitValue: one
// table look-up a character instead of three or four comparisons, on the
// loops that run over every character of every key. The NUL or line feed
// after the text ends every scan, so the loops need no test for the end of
// the text; neither stands inside a text.
enum CharRole : unsigned char { kBlank = 1, kEndsKey = 2, kEndsValue = 4, kIgnoresLine = 8 };

inline constexpr std::array<unsigned char, 256> kCharRoles = [] {
  std::array<unsigned char, 256> roles{};
  roles[' '] = roles['\t'] = kBlank | kEndsKey | kEndsValue;
  roles[';'] = kEndsKey | kEndsValue | kIgnoresLine;
  roles['='] = kEndsKey | kIgnoresLine;
  roles['\0'] = roles['\n'] = kEndsKey | kEndsValue | kIgnoresLine;
  return roles;
}();

constexpr bool hasRole(char c, CharRole role) { return (kCharRoles[static_cast<unsigned char>(c)] & role) != 0; }

inline std::size_t skipBlanks(const char* text, std::size_t i) {
  while (hasRole(text[i], kBlank)) ++i;
  return i;
}

}  // namespace line_splitting

// Where the key of a line begins: at its first non-blank, or npos for a
// line both passes ignore: empty, blanks only, or first non-blank ';' or
// '='. text must hold no NUL byte or line feed and be followed by one, as
// LineReader's texts are. A pass that reads few keys can look at their
// first characters before it splits the rest.
inline std::size_t keyStartOf(std::string_view text) {
  using namespace line_splitting;
  const std::size_t keyStart = skipBlanks(text.data(), 0);
  return hasRole(text.data()[keyStart], kIgnoresLine) ? std::string_view::npos : keyStart;
}

// The rest of splitKey, from the key start keyStartOf found.
inline void splitKeyAt(LineTokens& tokens, std::string_view text, std::size_t keyStart) {
  using namespace line_splitting;
  tokens.text = text;
  const char* const c = text.data();
  std::size_t keyEnd = keyStart + 1;
  // Every character that ends a key comes before '>' in the code, and the
  // letters of a key after it, so most of a key is passed over with one
  // comparison a character rather than a look-up.
  for (;;) {
    while (static_cast<unsigned char>(c[keyEnd]) > '=') ++keyEnd;
    if (hasRole(c[keyEnd], kEndsKey)) break;
    ++keyEnd;
  }
  tokens.keyToken = {c + keyStart, keyEnd - keyStart};
  tokens.firstKeyChar = c[keyStart];
  tokens.afterKeyPos = skipBlanks(c, keyEnd);
  // The end of the text reads as NUL, whichever byte ended the scan.
  tokens.charAfterKey = tokens.afterKeyPos < text.size() ? c[tokens.afterKeyPos] : '\0';
}

// The first half of splitting a line of at most 199 characters: fills text,
// keyToken, firstKeyChar, afterKeyPos and charAfterKey. False, as
// keyStartOf, for a line both passes ignore, and then fills nothing: the
// passes go on to the next line. text is as keyStartOf needs it, and must
// stay in place while the line is handled, since keyToken lies in it.
inline bool splitKey(LineTokens& tokens, std::string_view text) {
  const std::size_t keyStart = keyStartOf(text);
  if (keyStart == std::string_view::npos) return false;
  splitKeyAt(tokens, text, keyStart);
  return true;
}

// The first half for a pair line as nearly every one is written: "v = " at
// the start of the line. Its key and the blanks around '=' are then known
// without splitKey's scans, which cost as much as the rest of the line; the
// fields are those splitKey would fill. False for any other line, which
// needs splitKey. text must be a LineReader's, whose first 4 bytes are
// readable however short it is.
inline bool splitPairOpening(LineTokens& tokens, std::string_view text) {
  static constexpr char kOpening[] = {'v', ' ', '=', ' '};
  if (std::memcmp(text.data(), kOpening, sizeof kOpening) != 0) return false;
  tokens.text = text;
  tokens.keyToken = {text.data(), 1};
  tokens.firstKeyChar = 'v';
  tokens.afterKeyPos = 2;
  tokens.charAfterKey = '=';
  return true;
}

// The second half, after a splitKey that returned true: fills valueToken and
// afterValuePos. The first pass calls it only for the keys it reads. The
// value is copied a word at a time, which a LineReader's text allows: the
// 8 bytes from any of its characters may be read.
inline void splitValue(LineTokens& tokens) {
  using namespace line_splitting;
  if (tokens.charAfterKey != '=') {
    tokens.valueToken.clear();
    tokens.afterValuePos = tokens.afterKeyPos;
    return;
  }
  // An empty value leaves afterValuePos at the ';' or the end of the line;
  // a longer one stops at its ninth character, where the second pass looks.
  const char* const c = tokens.text.data();
  const std::size_t valueStart = skipBlanks(c, tokens.afterKeyPos + 1);
  const std::size_t valueLimit = valueStart + SettingText::kMaxLength;
  std::size_t valueEnd = valueStart;
  while (valueEnd < valueLimit && !hasRole(c[valueEnd], kEndsValue)) ++valueEnd;
  tokens.valueToken.assignWordAt(c + valueStart, valueEnd - valueStart);
  tokens.afterValuePos = valueEnd;
}

// The text of the current line from pos, which may be its end, to its end.
inline std::string_view textFrom(const LineTokens& tokens, std::size_t pos) {
  return {tokens.text.data() + pos, tokens.text.size() - pos};
}

// What is wrong with the form of a 'v' line, split by splitKey and
// splitValue: such a line counts as neither line of a pair.
enum class PairLineFault { None, MissingEquals, NoSpaceAfterEquals };

inline PairLineFault pairLineFault(const LineTokens& line) {
  if (line.charAfterKey != '=') return PairLineFault::MissingEquals;
  const std::size_t afterEquals = line.afterKeyPos + 1;
  if (afterEquals >= line.text.size() || !isBlank(line.text[afterEquals])) return PairLineFault::NoSpaceAfterEquals;
  return PairLineFault::None;
}
