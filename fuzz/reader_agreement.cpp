#include "reader_agreement.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/check_record.h"
#include "base/line_reader.h"
#include "support/reference_reader.h"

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

NOT_COVERED void requireSplitAsPlain(const LineTokens& tokens, bool handled, std::string_view line) {
  const ReferenceSplit plain = referenceSplit(line);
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

// Both readers walk the same bytes in step, each through a stream of its own;
// each piece is split where each reader holds it. The plain rules are
// checked once, on the bytes as they are: the padded copy adds nothing there.
void compareReaders(std::string& bytes, bool checkRules) {
  std::FILE* plainFile = openBytes(bytes);
  std::FILE* blockFile = openBytes(bytes);
  if (plainFile == nullptr || blockFile == nullptr) std::abort();
  {
    LineReader reader(blockFile);
    LineTokens block;
    std::string plain;
    std::string_view text;
    for (;;) {
      const bool gotPlain = readReferenceLine(plainFile, plain);
      const bool gotBlock = reader.readLine(text);
      if (gotPlain != gotBlock) disagree("where the file ends", plain);
      if (!gotPlain) break;
      if (text != plain) disagree("the text of a piece", plain);
      // Each piece is split where the reader holds it, the value read a
      // word at a time with the bytes after it, as the passes split it.
      const bool handled = splitKey(block, text);
      if (handled) splitValue(block);
      if (checkRules) requireSplitAsPlain(block, handled, plain);
      // The passes split a line that opens "v = " without splitKey's scans.
      if (splitPairOpening(block, text) != plain.starts_with("v = ")) disagree("whether a pair line opens", plain);
      if (plain.starts_with("v = ")) {
        splitValue(block);
        requireSplitAsPlain(block, true, plain);
      }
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
