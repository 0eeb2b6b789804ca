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

// glibc refuses fmemopen on zero bytes; /dev/null reads as empty.
std::FILE* openBytes(std::string& bytes) {
  if (bytes.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(bytes.data(), bytes.size(), "r");
}

}  // namespace

// Both readers walk the same bytes in step, the reference one through a
// stream with fgets; each piece is split where the reader holds it.
void checkReadersAgree(std::string_view bytes) {
  std::string copy(bytes);
  std::FILE* plainFile = openBytes(copy);
  if (plainFile == nullptr) std::abort();
  {
    LineReader reader(bytes);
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
      requireSplitAsPlain(block, handled, plain);
      // The passes split a line that opens "v = " without splitKey's scans.
      if (splitPairOpening(block, text) != plain.starts_with("v = ")) disagree("whether a pair line opens", plain);
      if (plain.starts_with("v = ")) {
        splitValue(block);
        requireSplitAsPlain(block, true, plain);
      }
    }
  }
  std::fclose(plainFile);
}
