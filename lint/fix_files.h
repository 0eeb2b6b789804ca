// animal-lint --fix and --diff: the certain fixes the core offers for a
// file, made to its bytes, and shown as a unified diff.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "findings/finding_log.h"
#include "lint/file_findings.h"

// A fix made, with the finding it mends: both point into the findings it
// was made from, which must outlive it.
struct MadeFix {
  const FileFinding* finding;
  const FileFix* fix;
};

struct MadeFixes {
  std::string bytes;              // the file with the fixes made
  std::vector<MadeFix> fixes;     // in the order of their first lines
  std::vector<LoggedEdit> edits;  // of them all, in the file's order
};

// Makes every fix of findings that is not a choice, on bytes, the file they
// were found in. A fix whose edits would overlap those of one already taken
// is left for the next run, which finds what is left.
MadeFixes makeCertainFixes(std::string_view bytes, const FileFindings& findings);

// What the edits make of before, as a unified diff with three lines of
// context, the file named path on both sides, for patch -p0 and
// git apply -p0. A fix changes lines or removes them, never adds one.
// Empty when there are no edits.
std::string unifiedDiff(std::string_view path, std::string_view before, const std::vector<LoggedEdit>& edits);
