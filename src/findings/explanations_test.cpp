#include "findings/explanations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "check/check.h"
#include "findings/finding_log.h"

namespace {

FindingId idAt(std::size_t i) { return static_cast<FindingId>(i); }

bool draws(std::string_view animal, FindingId id) {
  FindingLog log;
  runCheck({animal, {}, false}, log);
  return std::any_of(log.findings.begin(), log.findings.end(),
                     [id](const LoggedFinding& finding) { return finding.id == id; });
}

// The page, the linter and docs/messages.md show these texts as they are:
// none may be missing, and a title is one line without a full stop.
TEST(Explanations, EveryFindingHasEveryText) {
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const Explanation& entry = explanationOf(idAt(i));
    const std::string_view code = findingKind(idAt(i)).code;
    EXPECT_EQ(entry.id, idAt(i)) << code;
    for (std::string_view text : {entry.title, entry.meaning, entry.why, entry.fix, entry.before, entry.after}) {
      EXPECT_FALSE(text.empty()) << code;
    }
    EXPECT_EQ(entry.title.find('\n'), std::string_view::npos) << code;
    EXPECT_FALSE(entry.title.ends_with('.')) << code;
  }
}

// Every example is a real file: the lines before draw their own finding and
// the lines after, mended, do not. Other findings may come with both, since
// an example is only a part of an animal file. Every finding can be shown
// this way, the two about the file's encoding too: their examples hold the
// bytes such a file begins with.
TEST(Explanations, EachExampleDrawsItsFindingAndItsMendDoesNot) {
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const Explanation& entry = explanationOf(idAt(i));
    const std::string_view code = findingKind(idAt(i)).code;
    EXPECT_TRUE(draws(entry.before, idAt(i))) << code << " is not drawn by\n" << entry.before;
    EXPECT_FALSE(draws(entry.after, idAt(i))) << code << " is still drawn by\n" << entry.after;
  }
}

}  // namespace
