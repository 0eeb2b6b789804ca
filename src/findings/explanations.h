// What each finding means, for the front ends that explain findings.
//
// One entry per finding kind, kept in one table, so the page, the linter
// and docs/messages.md say the same thing. The texts speak of what the
// checker reads and works out from the file, so a modder learns how to
// write the file, not how the checker is built.
#pragma once

#include <string_view>

#include "findings/finding_kinds.h"

struct Explanation {
  FindingId id;
  std::string_view title;    // one line, no full stop
  std::string_view meaning;  // what the finding says about the file
  std::string_view why;      // what the checker reads and works out, and what goes wrong
  std::string_view fix;      // how to mend the file
  std::string_view before;   // a few lines of an animal file that draw the finding
  std::string_view after;    // the same lines mended
};

const Explanation& explanationOf(FindingId id);
