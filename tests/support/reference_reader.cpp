/*
 * Reads lines and splits them into key and value with simple scans, as a yardstick for tests. A
 * line from readReferenceLine can be handed to referenceSplit, whose key and value are views into
 * it, so the line must outlive the result.
 */
#include "support/reference_reader.h"

#include <cstring>

namespace {

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool readReferenceLine(std::FILE* file, std::string& line) {
  char piece[200];
  // A longer line comes back in pieces of up to 199 characters, one for each call.
  if (std::fgets(piece, sizeof piece, file) == nullptr) return false;
  line.assign(piece, std::strlen(piece));
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

ReferenceSplit referenceSplit(std::string_view line) {
  ReferenceSplit split;
  auto skipBlanks = [line](std::size_t i) {
    while (i < line.size() && isSpaceOrTab(line[i])) ++i;
    return i;
  };
  const std::size_t keyStart = skipBlanks(0);
  if (keyStart == line.size() || line[keyStart] == ';' || line[keyStart] == '=') return split;
  split.handled = true;
  std::size_t keyEnd = keyStart;
  while (keyEnd < line.size() && line[keyEnd] != '=' && line[keyEnd] != ';' && !isSpaceOrTab(line[keyEnd])) ++keyEnd;
  split.key = line.substr(keyStart, keyEnd - keyStart);
  split.afterKeyPos = skipBlanks(keyEnd);
  split.charAfterKey = split.afterKeyPos < line.size() ? line[split.afterKeyPos] : '\0';
  split.afterValuePos = split.afterKeyPos;
  if (split.charAfterKey != '=') return split;
  const std::size_t valueStart = skipBlanks(split.afterKeyPos + 1);
  std::size_t valueEnd = valueStart;
  // Only the first 8 characters count: "k = 123456789" gives the value "12345678", and
  // afterValuePos is 12, the index of the 9.
  while (valueEnd < line.size() && valueEnd - valueStart < 8 && line[valueEnd] != ';' &&
         !isSpaceOrTab(line[valueEnd])) {
    ++valueEnd;
  }
  split.value = line.substr(valueStart, valueEnd - valueStart);
  split.afterValuePos = valueEnd;
  return split;
}
