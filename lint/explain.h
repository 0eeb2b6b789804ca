// --explain: what each kind of finding means, from the catalogue.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "findings/finding_kinds.h"

// Every id, its severity and its title, one a line, in the catalogue's order.
void writeExplanationList(std::FILE* out);

// What --explain ID prints for kind: its id, severity and title, then the
// explanation.
std::string explanationText(const FindingKind& kind);

// The explanation of the finding with id code; false, with nothing
// written, when no finding has that id.
bool writeExplanation(std::FILE* out, std::string_view code);

// The ids closest to a mistyped code (at most two edits away), as
// "a, b or c"; empty when none is close.
std::string closestIds(std::string_view code);
