#include "number_agreement.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "base/check_record.h"
#include "base/line_reader.h"

// The comparisons would only send the fuzzer after branches of the oracle.
#define NOT_COVERED __attribute__((no_sanitize("coverage")))

namespace {

NOT_COVERED void requireSameNumber(const SettingText& text) {
  const int expected = std::atoi(text.c_str());
  const int got = numberOf(text);
  if (got == expected) return;
  std::fprintf(stderr, "numberOf gives %d where atoi gives %d on the setting \"%s\"\n", got, expected, text.c_str());
  std::abort();
}

}  // namespace

void checkNumbersAgree(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    requireSameNumber(SettingText(bytes.substr(at, SettingText::kMaxLength)));
  }
  // Lines as the reader's plain form cuts them, each split as the passes split it.
  LineTokens tokens;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t newline = bytes.find('\n', at);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
    std::string_view rest = bytes.substr(at, end - at);
    at = end;
    while (!rest.empty()) {
      const std::string_view piece = rest.substr(0, LineText::kMaxLength);
      rest.remove_prefix(piece.size());
      // As fgets gives it: a NUL ends the text.
      tokens.lineBuffer.assign(trimLineEnd(piece.substr(0, piece.find('\0'))));
      if (tokenizeLine(tokens)) requireSameNumber(tokens.valueToken);
    }
  }
}
