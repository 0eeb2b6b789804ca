#include "number_agreement.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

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
      // As the reader gives it: a NUL ends the text, which a NUL follows
      // and whose value may be read a word at a time past its end.
      std::string_view text = piece.substr(0, piece.find('\0'));
      if (text.ends_with('\n')) text.remove_suffix(1);
      if (text.ends_with('\r')) text.remove_suffix(1);
      std::string held(text);
      held.append(sizeof(std::uint64_t), '\0');
      if (!splitKey(tokens, std::string_view(held.data(), text.size()))) continue;
      splitValue(tokens);
      requireSameNumber(tokens.valueToken);
    }
  }
}
