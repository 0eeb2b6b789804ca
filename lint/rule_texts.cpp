/*
 * Builds the texts shown for a finding kind from its catalogue explanation. The plain and the
 * Markdown help both walk kParts, so they have the same headings in the same order and differ only
 * in layout: the plain form wraps prose and indents examples, the Markdown form leaves prose
 * unwrapped and fences examples.
 */
#include "lint/rule_texts.h"

#include <array>
#include <string_view>

#include "findings/finding_kinds.h"

namespace {

constexpr std::size_t kTextWidth = 78;

struct Part {
  std::string_view heading;
  // A pointer to a member of Explanation, so that one table serves every kind; it is applied to a
  // given explanation with .* below.
  std::string_view Explanation::*text;
  bool example;  // lines kept as they are, not wrapped
};

constexpr std::array<Part, 5> kParts = {{
    {"What it means", &Explanation::meaning, false},
    {"Why", &Explanation::why, false},
    {"How to fix it", &Explanation::fix, false},
    {"Before", &Explanation::before, true},
    {"After", &Explanation::after, true},
}};

// Words of paragraph in lines of at most kTextWidth characters after indent;
// a word longer than that stands on a line of its own.
void appendWrapped(std::string& out, std::string_view paragraph, std::string_view indent) {
  std::size_t column = 0;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    // Line breaks in the paragraph count as spaces, so its own line division is lost.
    const std::size_t start = paragraph.find_first_not_of(" \n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = paragraph.find_first_of(" \n", start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    // The 1 is the space before the word, and column includes the indent. At column 70 a word of 7
    // characters ends at 78 and stays, while one of 8 moves down. Without the test for column > 0,
    // an overlong first word would leave an empty line above it.
    if (column > 0 && column + 1 + word.size() > kTextWidth) {
      out += '\n';
      column = 0;
    }
    if (column == 0) {
      out += indent;
      column = indent.size();
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    at = end;
  }
  // A paragraph of nothing but blanks adds no line.
  if (column > 0) out += '\n';
}

void appendIndentedLines(std::string& out, std::string_view text, std::string_view indent) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // Empty lines get no indent, which would be trailing spaces.
    if (!line.empty()) out += indent;
    out += line;
    out += '\n';
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace

std::string ruleTitle(FindingId id) { return std::string(findingKind(id).explanation.title); }

std::string ruleSummary(FindingId id) { return std::string(findingKind(id).explanation.meaning); }

std::string ruleHelpText(FindingId id) {
  const Explanation& explanation = findingKind(id).explanation;
  std::string text;
  for (const Part& part : kParts) {
    const std::string_view body = explanation.*part.text;
    // The part before ended its last line, so this break makes an empty line between parts.
    if (!text.empty()) text += '\n';
    text += part.heading;
    text += ":\n";
    if (part.example) {
      appendIndentedLines(text, body, "    ");
    } else {
      appendWrapped(text, body, "  ");
    }
  }
  return text;
}

std::string ruleHelpMarkdown(FindingId id) {
  const Explanation& explanation = findingKind(id).explanation;
  std::string text;
  for (const Part& part : kParts) {
    std::string_view body = explanation.*part.text;
    if (!text.empty()) text += '\n';
    text += "**";
    text += part.heading;
    text += "**\n\n";
    if (part.example) {
      while (body.ends_with('\n')) body.remove_suffix(1);
      text += "```ini\n";
      text += body;
      // The break before the fence is added here, which is why those at the example's end were
      // taken off.
      text += "\n```\n";
    } else {
      text += body;
      text += '\n';
    }
  }
  return text;
}
