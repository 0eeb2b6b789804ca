/*
 * Turns the catalogue of finding kinds into text: an aligned list of them all, the explanation of
 * one, or suggestions for an id that matched none. Nothing is kept between calls. The suggestions
 * come in catalogue order, not nearest first.
 */
#include "lint/explain.h"

#include <algorithm>
#include <string>
#include <vector>

#include "findings/near_misses.h"
#include "lint/rule_texts.h"

namespace {

// Ids are compared by edits as the near-misses compare keys.
constexpr std::size_t kMostEdits = 2;

std::size_t longestCode() {
  std::size_t longest = 0;
  for (std::size_t i = 0; i < kFindingKindCount; ++i) longest = std::max(longest, allFindingKinds()[i].code.size());
  return longest;
}

void put(std::FILE* out, std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); }

}  // namespace

void writeExplanationList(std::FILE* out) {
  const std::size_t width = longestCode();
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const FindingKind& kind = allFindingKinds()[i];
    std::string line(kind.code);
    // Cannot wrap below zero, as width is the longest id: with a width of 12, an id of 9 gets 5
    // spaces.
    line.append(width + 2 - kind.code.size(), ' ');
    const std::string_view severity = severityName(kind.severity);
    line += severity;
    // Holds for severity names of up to 9 characters; a longer one would wrap the unsigned
    // subtraction.
    line.append(9 - severity.size(), ' ');
    line += ruleTitle(kind.id);
    line += '\n';
    put(out, line);
  }
}

std::string explanationText(const FindingKind& kind) {
  std::string text(kind.code);
  text += " (";
  text += severityName(kind.severity);
  text += "): ";
  text += ruleTitle(kind.id);
  text += "\n";
  const std::string help = ruleHelpText(kind.id);
  // Without a help text the blank line is left out too.
  if (!help.empty()) text += "\n" + help;
  return text;
}

bool writeExplanation(std::FILE* out, std::string_view code) {
  const FindingKind* kind = findingKindByCode(code);
  if (kind == nullptr) return false;
  put(out, explanationText(*kind));
  return true;
}

std::string closestIds(std::string_view code) {
  std::vector<std::string_view> close;
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const std::string_view candidate = allFindingKinds()[i].code;
    if (editDistance(code, candidate, kMostEdits) <= kMostEdits) close.push_back(candidate);
  }
  std::string names;
  for (std::size_t i = 0; i < close.size(); ++i) {
    // Only the last gap gets " or ": of three ids, the second follows ", " and the third " or ";
    // two give "a or b".
    if (i > 0) names += i + 1 == close.size() ? " or " : ", ";
    names += close[i];
  }
  return names;
}
