// What the linter says about a kind of finding, from the catalogue of
// explanations, for --explain and the SARIF form's rules. A text the
// catalogue leaves empty is left out, and a missing title falls back to the
// finding's own words, so every kind has something to show.
#pragma once

#include <string>

#include "findings/finding_kinds.h"

// One line, no full stop.
std::string ruleTitle(FindingId id);
// The title a kind's own printed words make: without the prefix and the
// full stop, each word of the file it names as "...".
std::string titleFromText(const FindingKind& kind);
// What the finding says about the file: the explanation's meaning, or the title.
std::string ruleSummary(FindingId id);
// The whole explanation as plain text, a heading over each part; the
// examples indented by four spaces. Lines are at most 78 characters where
// the words allow. Empty when the catalogue has no text for the kind.
std::string ruleHelpText(FindingId id);
// The same in Markdown, the examples as code blocks; empty likewise.
std::string ruleHelpMarkdown(FindingId id);
