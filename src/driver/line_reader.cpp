#include "driver/line_reader.h"

#include <cstring>
#include <string_view>

namespace {

// fgets takes the terminator out of its capacity: 200 gives 199 characters.
constexpr int kReadCapacity = LineText::kMaxLength + 1;
constexpr std::size_t kValueLimit = SettingText::kMaxLength;

std::size_t skipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && isBlank(line[i])) ++i;
  return i;
}

char charAt(std::string_view line, std::size_t i) { return i < line.size() ? line[i] : '\0'; }

bool endsKey(char c) { return c == '=' || c == ';' || isBlank(c); }
bool endsValue(char c) { return c == ';' || isBlank(c); }

}  // namespace

bool readConfigLine(std::FILE* file, LineText& lineBuffer) {
  char piece[kReadCapacity];
  if (std::fgets(piece, kReadCapacity, file) == nullptr) return false;
  // A NUL byte ends the text of this piece; the bytes after it on the same
  // physical line are lost, but a line longer than the capacity still goes
  // on as the next piece.
  std::size_t n = std::strlen(piece);
  if (n > 0 && piece[n - 1] == '\n') --n;
  if (n > 0 && piece[n - 1] == '\r') --n;
  lineBuffer.assign({piece, n});
  return true;
}

bool tokenizeLine(LineTokens& tokens) {
  const std::string_view line = tokens.lineBuffer.view();
  const std::size_t keyStart = skipBlanks(line, 0);
  const char first = charAt(line, keyStart);
  if (first == '\0' || first == ';' || first == '=') return false;

  std::size_t keyEnd = keyStart;
  while (keyEnd < line.size() && !endsKey(line[keyEnd])) ++keyEnd;
  tokens.keyToken.assign(line.substr(keyStart, keyEnd - keyStart));
  tokens.firstKeyChar = first;
  tokens.afterKeyPos = skipBlanks(line, keyEnd);
  tokens.charAfterKey = charAt(line, tokens.afterKeyPos);

  if (tokens.charAfterKey != '=') {
    tokens.valueToken.clear();
    tokens.afterValuePos = tokens.afterKeyPos;
    return true;
  }
  // An empty value leaves afterValuePos at the ';' or the end of the line;
  // a longer one stops at its ninth character, where the second pass looks.
  const std::size_t valueStart = skipBlanks(line, tokens.afterKeyPos + 1);
  std::size_t valueEnd = valueStart;
  while (valueEnd < line.size() && valueEnd - valueStart < kValueLimit && !endsValue(line[valueEnd])) {
    ++valueEnd;
  }
  tokens.valueToken.assign(line.substr(valueStart, valueEnd - valueStart));
  tokens.afterValuePos = valueEnd;
  return true;
}
