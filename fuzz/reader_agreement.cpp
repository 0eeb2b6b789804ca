#include "reader_agreement.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/check_record.h"
#include "base/line_reader.h"

// The oracle's own comparisons would only send the fuzzer after branches of
// the harness, so they are left out of its coverage.
#define NOT_COVERED __attribute__((no_sanitize("coverage")))

namespace {

// The reader's blocks are 64 KiB; the padded copy puts the boundary this far
// into the input, where the fuzzer can move newlines, NULs and long lines
// across it.
constexpr std::size_t kBlockBoundary = 64 * 1024;
constexpr std::size_t kBoundaryIntoInput = 128;

// A disagreement is a finding like a crash; the message says which one.
[[noreturn]] void disagree(const char* what, std::string_view line) {
  std::fprintf(stderr, "line readers disagree: %s on the line \"%.*s\"\n", what, static_cast<int>(line.size()),
               line.data());
  std::abort();
}

NOT_COVERED bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The splitting rules written out the plain way, one scan per rule.
struct PlainSplit {
  bool handled = false;
  std::string_view key;
  std::string_view value;
  std::size_t afterKeyPos = 0;
  char charAfterKey = '\0';
  std::size_t afterValuePos = 0;
};

NOT_COVERED PlainSplit plainSplit(std::string_view line) {
  PlainSplit split;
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
  while (valueEnd < line.size() && valueEnd - valueStart < SettingText::kMaxLength && line[valueEnd] != ';' &&
         !isSpaceOrTab(line[valueEnd])) {
    ++valueEnd;
  }
  split.value = line.substr(valueStart, valueEnd - valueStart);
  split.afterValuePos = valueEnd;
  return split;
}

NOT_COVERED void requireSplitAsPlain(const LineTokens& tokens, bool handled, std::string_view line) {
  const PlainSplit plain = plainSplit(line);
  if (handled != plain.handled) disagree("whether the line is ignored", line);
  if (!handled) return;
  if (tokens.keyToken != plain.key || tokens.firstKeyChar != plain.key.front()) disagree("the key", line);
  if (tokens.afterKeyPos != plain.afterKeyPos || tokens.charAfterKey != plain.charAfterKey) {
    disagree("what follows the key", line);
  }
  if (tokens.valueToken.view() != plain.value || tokens.afterValuePos != plain.afterValuePos) {
    disagree("the value", line);
  }
}

// As in the harness: fmemopen refuses zero bytes, /dev/null reads as empty.
std::FILE* openBytes(std::string& bytes) {
  if (bytes.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(bytes.data(), bytes.size(), "r");
}

NOT_COVERED void requireSameSplit(const LineTokens& block, bool blockHandled, const LineTokens& plain, bool plainHandled,
                                  std::string_view line) {
  if (blockHandled != plainHandled) disagree("whether the line in the block is ignored", line);
  if (!plainHandled) return;
  if (block.keyToken != plain.keyToken || block.firstKeyChar != plain.firstKeyChar ||
      block.afterKeyPos != plain.afterKeyPos || block.charAfterKey != plain.charAfterKey ||
      block.valueToken.view() != plain.valueToken.view() || block.afterValuePos != plain.afterValuePos) {
    disagree("how the line in the block is split", line);
  }
}

// Both readers walk the same bytes in step, each through a stream of its own;
// each piece is split where each reader holds it. The plain rules are
// checked once, on the bytes as they are: the padded copy adds nothing there.
void compareReaders(std::string& bytes, bool checkRules) {
  std::FILE* plainFile = openBytes(bytes);
  std::FILE* blockFile = openBytes(bytes);
  if (plainFile == nullptr || blockFile == nullptr) std::abort();
  {
    LineReader reader(blockFile);
    LineTokens plain;
    LineTokens block;
    std::string_view text;
    for (;;) {
      const bool gotPlain = readConfigLine(plainFile, plain.lineBuffer);
      const bool gotBlock = reader.readLine(text);
      if (gotPlain != gotBlock) disagree("where the file ends", plain.lineBuffer.view());
      if (!gotPlain) break;
      const std::string_view line = plain.lineBuffer.view();
      if (text != line) disagree("the text of a piece", line);
      const bool plainHandled = tokenizeLine(plain);
      const bool blockHandled = splitKey(block, text);
      if (blockHandled) splitValue(block);
      requireSameSplit(block, blockHandled, plain, plainHandled, line);
      // The passes split a line that opens "v = " without splitKey's scans.
      if (splitPairOpening(block, text) != line.starts_with("v = ")) disagree("whether a pair line opens", line);
      if (line.starts_with("v = ")) {
        splitValue(block);
        requireSameSplit(block, true, plain, plainHandled, line);
      }
      if (checkRules) requireSplitAsPlain(plain, plainHandled, line);
    }
  }
  std::fclose(plainFile);
  std::fclose(blockFile);
}

NOT_COVERED unsigned byteSum(std::string_view bytes) {
  unsigned sum = 0;
  for (const char c : bytes) sum += static_cast<unsigned char>(c);
  return sum;
}

}  // namespace

void checkReadersAgree(std::string_view bytes) {
  std::string plain(bytes);
  compareReaders(plain, true);
  // The padding is one comment line, which both readers cut into the fewest
  // pieces, each ignored at its first character. That is still some 330
  // pieces, more than most inputs hold, so one input in eight gets the padded
  // copy; the fuzzer keeps those that reach new branches at the boundary.
  if (byteSum(bytes) % 8 != 0) return;
  std::string padded(kBlockBoundary - kBoundaryIntoInput - 1, ';');
  padded.push_back('\n');
  padded.append(bytes);
  compareReaders(padded, false);
}
