// What the linter says about a kind of finding, from the catalogue of
// explanations, for --explain and the SARIF form's rules. The catalogue
// gives every kind every text (findings/explanations_test.cpp).
#pragma once

#include <string>

#include "findings/finding_kinds.h"

// One line, no full stop.
std::string ruleTitle(FindingId id);
// What the finding says about the file: the explanation's meaning.
std::string ruleSummary(FindingId id);
// The whole explanation as plain text, a heading over each part; the
// examples indented by four spaces. Lines are at most 78 characters where
// the words allow.
std::string ruleHelpText(FindingId id);
// The same in Markdown, the examples as code blocks.
std::string ruleHelpMarkdown(FindingId id);
