#include "lint/rule_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every kind can be shown: a title of one line without a full stop or a
// placeholder, and help whose prose lines fit in 78 columns (an example's lines, indented by four, are kept
// as written, and a single long word cannot be broken).
TEST(RuleTexts, EveryKindHasATitleAndHelpThatFit) {
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const FindingKind& kind = allFindingKinds()[i];
    const std::string title = ruleTitle(kind.id);
    EXPECT_FALSE(title.empty()) << kind.code;
    EXPECT_EQ(title.find('\n'), std::string::npos) << kind.code;
    EXPECT_EQ(title.find('%'), std::string::npos) << kind.code;
    EXPECT_FALSE(title.ends_with('.') && !title.ends_with("...")) << kind.code;
    EXPECT_FALSE(ruleSummary(kind.id).empty()) << kind.code;
    const std::string help = ruleHelpText(kind.id);
    std::size_t start = 0;
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = help.substr(start, end - start);
      const bool example = line.starts_with("    ");
      const bool oneWord = line.find(' ', 2) == std::string::npos;
      EXPECT_TRUE(line.size() <= 78 || example || oneWord) << kind.code << ": " << line;
    }
  }
}

}  // namespace
