#include "findings/fixes.h"

#include <array>

#include "base/characters.h"
#include "base/line_reader.h"

namespace {

using Label = FixedText<255>;

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

int lengthOf(std::string_view text) { return static_cast<int>(text.size()); }

std::uint32_t offsetIn(const LineTokens& line, const char* at) {
  return static_cast<std::uint32_t>(at - line.text.data());
}

// Where the key ends in the line's text.
std::uint32_t keyEnd(const LineTokens& line) {
  return offsetIn(line, line.keyToken.data()) + static_cast<std::uint32_t>(line.keyToken.size());
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole of a line goes, its ending with it.
FixEdit removal(std::int32_t line, std::uint32_t bytes) { return {line, 0, bytes, {}}; }

void offerOne(CheckOutput& out, FindingId id, const Label& label, bool choice, const FixEdit& edit) {
  out.offerFix(id, label.view(), choice, {&edit, 1});
}

// Whether what follows a number's digits can only be junk: a unit or
// letters, not a decimal point or comma, an exponent, a digit separator, a
// range, fraction or time, or the letter of a hexadecimal, octal or binary
// number after a 0.
bool isOnlyJunk(std::string_view digits, std::string_view rest) {
  const char first = rest.front();
  if (first == '.' || first == ',' || first == '_' || first == '\'') return false;
  const char next = rest.size() > 1 ? rest[1] : '\0';
  if ((first == 'e' || first == 'E') && (isDigit(next) || next == '+' || next == '-')) return false;
  // A range, a fraction or a time goes on with more digits: 5-10, 1/2, 5:30.
  if ((first == '-' || first == '/' || first == ':') && isDigit(next)) return false;
  const bool zero = digits == "0" || digits == "-0" || digits == "+0";
  return !(zero && (first == 'x' || first == 'X' || first == 'o' || first == 'O' || first == 'b' || first == 'B'));
}

bool isBehaviorLine(const LineTokens& line) {
  return line.valueToken == "fPlaySet" && textFrom(line, line.afterValuePos).starts_with("Prob");
}

void offerHeaderRemoval(CheckOutput& out, LaterFixLines& state) {
  if (state.emptyHeader == 0) return;
  Label label;
  label.appendFormat("Remove the [] header on line %d", state.emptyHeader);
  offerOne(out, FindingId::EmptySection, label, false, removal(state.emptyHeader, state.emptyHeaderBytes));
  state.emptyHeader = 0;
}

// A [] header heads nothing when the next line the checker reads is another
// header with nothing after it: that header sets the section and ends a
// half-read pair, as the [] did, so without it every line reads the same.
// The [] line itself must hold nothing the checker reads: no value, and no
// word "Undefined" in a comment after it.
void watchEmptyHeader(CheckOutput& out, const LineTokens& line, LaterFixLines& state) {
  if (line.firstKeyChar == '[' && line.valueToken.empty()) {
    offerHeaderRemoval(out, state);
  } else {
    state.emptyHeader = 0;
  }
  const std::string_view rest = textFrom(line, line.afterKeyPos);
  if (line.keyToken == "[]" && line.lineBytes > 0 && line.charAfterKey != '=' &&
      rest.find("Undefined") == std::string_view::npos) {
    state.emptyHeader = line.lineNumber;
    state.emptyHeaderBytes = line.lineBytes;
  }
}

// Of two behaviour lines in a row, which the second pass calls repeated,
// the later one goes when it is the same line word for word: two that
// differ are both kept, as only the modder knows which is meant.
void watchRepeatedLine(CheckOutput& out, const LineTokens& line, LaterFixLines& state) {
  KeptLine& previous = state.behaviorLine;
  const bool behavior = isBehaviorLine(line);
  if (behavior && previous.number != 0 && previous.bytes > 0 && line.lineBytes > 0 && line.keyToken != "v" &&
      line.keyToken != "V" && trimBlanks(line.text) == trimBlanks(previous.text.view())) {
    Label label;
    label.appendFormat("Remove line %d, a copy of line %d", line.lineNumber, previous.number);
    const FixEdit edit = removal(line.lineNumber, line.lineBytes);
    out.offerFixAhead(FindingId::DuplicateBehaviorLines, label.view(), false, {&edit, 1});
  }
  if (behavior) {
    keepLine(previous, line);
  } else {
    previous.number = 0;
  }
}

}  // namespace

void keepLine(KeptLine& kept, const LineTokens& line) {
  kept.text.assign(line.text);
  kept.number = line.lineNumber;
  kept.bytes = line.lineBytes;
}

void offerSpaceAfterEquals(CheckOutput& out, const LineTokens& line) {
  if (!out.tellsFindings() || line.lineBytes == 0 || line.charAfterKey != '=' || line.valueToken.empty()) return;
  const std::uint32_t equals = static_cast<std::uint32_t>(line.afterKeyPos);
  if (isBlank(line.text[equals + 1])) return;
  const std::string_view written = keyEnd(line) == equals ? " = " : "= ";
  Label label;
  label.assign("Put a space after the '='");
  offerOne(out, FindingId::PairNoSpaceAfterEquals, label, false, {line.lineNumber, equals, equals + 1, written});
}

void offerKeepOne(CheckOutput& out, FindingId id, const KeptLine& kept, const LineTokens& line) {
  if (!out.tellsFindings() || kept.bytes == 0 || line.lineBytes == 0) return;
  const std::string_view keptText = trimBlanks(kept.text.view());
  const std::string_view lineText = trimBlanks(line.text);
  Label first;
  first.appendFormat("Keep line %d (%.*s), remove line %d", kept.number, lengthOf(keptText), keptText.data(),
                     line.lineNumber);
  offerOne(out, id, first, true, removal(line.lineNumber, line.lineBytes));
  Label second;
  second.appendFormat("Keep line %d (%.*s), remove line %d", line.lineNumber, lengthOf(lineText), lineText.data(),
                      kept.number);
  offerOne(out, id, second, true, removal(kept.number, kept.bytes));
}

void offerRename(CheckOutput& out, FindingId id, const LineTokens& line, std::string_view suggestion) {
  if (!out.tellsFindings() || line.lineBytes == 0 || suggestion.empty()) return;
  Label label;
  if (id == FindingId::UpperCaseV) {
    label.assign("Write v for V");
  } else {
    label.appendFormat("Rename %.*s to %.*s", lengthOf(line.keyToken), line.keyToken.data(), lengthOf(suggestion),
                       suggestion.data());
  }
  const std::uint32_t start = offsetIn(line, line.keyToken.data());
  offerOne(out, id, label, false, {line.lineNumber, start, keyEnd(line), suggestion});
}

void offerCutJunk(CheckOutput& out, const LineTokens& line, std::string_view word) {
  if (!out.tellsFindings() || line.lineBytes == 0) return;
  const std::size_t start = offsetIn(line, word.data());
  std::size_t digitsEnd = word.empty() || (word[0] != '-' && word[0] != '+') ? 0 : 1;
  const std::size_t sign = digitsEnd;
  while (digitsEnd < word.size() && isDigit(word[digitsEnd])) ++digitsEnd;
  if (digitsEnd == sign || digitsEnd == word.size()) return;
  const std::string_view digits = sliceOf(word, 0, digitsEnd);
  if (!isOnlyJunk(digits, sliceOf(word, digitsEnd))) return;
  Label label;
  label.appendFormat("Write %.*s for %.*s", lengthOf(digits), digits.data(), lengthOf(word), word.data());
  const auto from = static_cast<std::uint32_t>(start + digitsEnd);
  offerOne(out, FindingId::JunkAfterNumber, label, false,
           {line.lineNumber, from, static_cast<std::uint32_t>(start + word.size()), {}});
}

void offerRemoveByteOrderMark(CheckOutput& out, const LineTokens& line) {
  if (!out.tellsFindings() || line.lineBytes == 0 || !line.text.starts_with(kByteOrderMark)) return;
  Label label;
  label.assign("Remove the byte order mark");
  offerOne(out, FindingId::ByteOrderMark, label, false, {1, 0, 3, {}});
}

void watchForLaterFixes(CheckOutput& out, const LineTokens& line, LaterFixLines& state) {
  watchEmptyHeader(out, line, state);
  watchRepeatedLine(out, line, state);
}

void finishLaterFixes(CheckOutput& out, LaterFixLines& state) { offerHeaderRemoval(out, state); }
