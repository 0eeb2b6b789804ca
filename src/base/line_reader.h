// Reading and splitting the lines of an animal file.
//
// Both passes read the file through a LineReader and split each line with
// splitKey and splitValue, so they see exactly the same lines: pieces of at
// most 199 characters, each split into a key, a value of at most 8
// characters, and the positions the second pass needs. A line is split where
// it lies in the reader's block, without a copy of its own.
//
// What runs for every line is defined in this header so that the passes'
// loops can inline it: on a typical line a call costs as much as the work.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/characters.h"
#include "base/check_record.h"

// Reads a file in large blocks and hands out the pieces a reading with fgets
// into a 200-byte buffer would give: the unread bytes up to and including
// the next newline, but never more than 199 of them, cut at a NUL byte, then
// trimmed of one newline and one carriage return. An fgets call per line
// cost as much as the whole check of a typical line, so the reader cuts the
// lines out of its block itself. It reads ahead: once a file is read through
// a LineReader, nothing else may read it until it is rewound.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file) {}
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next piece as fgets would give it: cut at a NUL byte, then
  // trimmed. The text stays in place until the next call, and a NUL byte
  // stands right after it, as after a string fgets gives, so that the
  // scans of splitKey need no test for the end. The 8 bytes from any
  // character of the text or its NUL may be read, as splitValue reads the
  // value. False at the end of the file or on a read error.
  bool readLine(std::string_view& text) {
    // The byte under the last text's NUL may begin this piece.
    block_[terminatorAt_] = coveredByte_;
    std::size_t start = 0;
    std::size_t textEnd = 0;
    std::int32_t endsLine = 0;
    if (!nextPiece(start, textEnd, endsLine)) return false;
    // The pieces of a long line share its number; the piece after a line
    // feed starts the next one.
    lineNumber_ += startsLine_;
    startsLine_ = endsLine;
    // A NUL byte ends the text, as it ends the string fgets gives; then one
    // carriage return goes, the newline being gone already.
    if (nul_ < textEnd) {
      textEnd = nul_;
      nul_ = findNul(begin_);
    }
    if (textEnd > start && block_[textEnd - 1] == '\r') --textEnd;
    terminatorAt_ = textEnd;
    coveredByte_ = block_[textEnd];
    block_[textEnd] = '\0';
    text = {block_.data() + start, textEnd - start};
    return true;
  }

  // The line of the file the last piece lies on, counted by line feed from
  // 1 as an editor counts it; 0 before the first piece.
  std::int32_t lineNumber() const { return lineNumber_; }

  // Whether the reading ended on a read error rather than the file's end,
  // and the errno it left.
  bool failed() const { return failed_; }
  int error() const { return error_; }

 private:
  // The most an fgets with a 200-byte buffer reads in one call.
  static constexpr std::size_t kPieceLength = LineText::kMaxLength;
  static constexpr std::size_t kBlockSize = 64 * 1024;
  // The bytes after the last one read: the NUL after a last piece without a
  // newline and the rest of a word read from that NUL.
  static constexpr std::size_t kSlack = sizeof(std::uint64_t);

  // Takes the unread bytes up to and including the next newline, but never
  // more than 199: what one fgets call would read. At the end of the file
  // the last bytes form a piece without a newline. The piece is
  // block_[start, textEnd) and its newline, if any; endsLine is 1 when it
  // had one.
  bool nextPiece(std::size_t& start, std::size_t& textEnd, std::int32_t& endsLine) {
    for (;;) {
      start = begin_;
      const char* unread = block_.data() + begin_;
      const std::size_t limit = std::min(end_ - begin_, kPieceLength);
      if (const void* newline = std::memchr(unread, '\n', limit)) {
        textEnd = static_cast<std::size_t>(static_cast<const char*>(newline) - block_.data());
        begin_ = textEnd + 1;
        endsLine = 1;
        return true;
      }
      if (limit == kPieceLength || (atEnd_ && limit > 0)) {
        begin_ += limit;
        textEnd = begin_;
        endsLine = 0;
        return true;
      }
      if (atEnd_ || !refill()) return false;
    }
  }

  std::size_t findNul(std::size_t from) const;
  bool refill();

  std::FILE* file_;
  std::size_t begin_ = 0;  // the unread bytes are block_[begin_, end_)
  std::size_t end_ = 0;
  std::size_t nul_ = 0;  // the first NUL byte at or after begin_, or end_
  bool atEnd_ = false;   // the file has no more bytes
  bool failed_ = false;  // a read failed: no more pieces are handed out
  int error_ = 0;        // errno of that read
  std::int32_t lineNumber_ = 0;
  std::int32_t startsLine_ = 1;            // 1 when the next piece begins a new line
  std::size_t terminatorAt_ = kBlockSize;  // where the NUL after the last text stands
  char coveredByte_ = '\0';                // the byte it stands on
  // Left unset but for the kSlack bytes after the bytes read, where the NUL
  // after a last piece without a newline goes: a small file costs no more
  // than it fills.
  std::array<char, kBlockSize + kSlack> block_;
};

namespace line_splitting {

// What a character does, for the scans of splitKey and splitValue: one
// table look-up a character instead of three or four comparisons, on the
// loops that run over every character of every key. The NUL after the text
// ends every scan, so the loops need no test for the end of the text.
enum CharRole : unsigned char { kBlank = 1, kEndsKey = 2, kEndsValue = 4, kIgnoresLine = 8 };

inline constexpr std::array<unsigned char, 256> kCharRoles = [] {
  std::array<unsigned char, 256> roles{};
  roles[' '] = roles['\t'] = kBlank | kEndsKey | kEndsValue;
  roles[';'] = kEndsKey | kEndsValue | kIgnoresLine;
  roles['='] = kEndsKey | kIgnoresLine;
  roles['\0'] = kEndsKey | kEndsValue | kIgnoresLine;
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
// '='. text must hold no NUL byte and be followed by one, as LineReader's
// texts are. A pass that reads few keys can
// look at their first characters before it splits the rest.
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
  tokens.charAfterKey = c[tokens.afterKeyPos];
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
