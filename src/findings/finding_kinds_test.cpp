#include "findings/finding_kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "check/check.h"
#include "findings/finding_log.h"

namespace {

FindingId idAt(std::size_t i) { return static_cast<FindingId>(i); }

// The bytes an example stands for: each "<EF BB BF>" is the bytes it names.
std::string exampleBytes(std::string_view shown) {
  std::string bytes;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != '<') {
      bytes += shown[i];
      continue;
    }
    const std::size_t end = shown.find('>', i);
    for (std::size_t at = i + 1; at + 1 < end; at += 3) {
      bytes += static_cast<char>(std::strtol(std::string(shown.substr(at, 2)).c_str(), nullptr, 16));
    }
    i = end;
  }
  return bytes;
}

std::set<FindingId> findingsOf(const std::string& animal) {
  FindingLog log;
  runCheck({animal, {}, false}, log);
  std::set<FindingId> ids;
  for (const LoggedFinding& finding : log.findings) ids.insert(finding.id);
  return ids;
}

// What of found is not in earlier, by code.
std::string drawnAnew(const std::set<FindingId>& found, const std::set<FindingId>& earlier) {
  std::string codes;
  for (FindingId id : found) {
    if (!earlier.contains(id)) codes += std::string(findingKind(id).code) + " ";
  }
  return codes;
}

// The page, the linter and docs/messages.md show these texts as they are:
// none may be missing, and a title is one line without a full stop. They
// are plain text, so that a terminal shows them and a SARIF log holds them
// as UTF-8: an example writes the bytes a file may hold that are not, such
// as a byte order mark, in hex between angle brackets.
TEST(Explanations, EveryFindingHasEveryTextInPlainText) {
  const auto plain = [](std::string_view text, bool lines) {
    return std::all_of(text.begin(), text.end(),
                       [lines](char c) { return (c >= ' ' && c <= '~') || (lines && c == '\n'); });
  };
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const Explanation& entry = findingKind(idAt(i)).explanation;
    const std::string_view code = findingKind(idAt(i)).code;
    for (std::string_view text : {entry.title, entry.meaning, entry.why, entry.fix}) {
      EXPECT_FALSE(text.empty()) << code;
      EXPECT_TRUE(plain(text, false)) << code << ": " << text;
    }
    for (std::string_view example : {entry.before, entry.after}) {
      EXPECT_FALSE(example.empty()) << code;
      EXPECT_TRUE(plain(example, true)) << code << ": " << example;
    }
    EXPECT_FALSE(entry.title.ends_with('.')) << code;
  }
}

// Every example is a real file: the lines before draw their own finding and
// the lines after, mended, do not, nor anything the lines before did not.
// Other findings may come with both, since an example is only a part of an
// animal file. Every finding can be shown this way, the two about the
// file's encoding too: their examples hold the bytes such a file begins with.
TEST(Explanations, EachExampleDrawsItsFindingAndItsMendNothingNew) {
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const Explanation& entry = findingKind(idAt(i)).explanation;
    const std::string_view code = findingKind(idAt(i)).code;
    const std::set<FindingId> before = findingsOf(exampleBytes(entry.before));
    const std::set<FindingId> after = findingsOf(exampleBytes(entry.after));
    EXPECT_TRUE(before.contains(idAt(i))) << code << " is not drawn by\n" << entry.before;
    EXPECT_FALSE(after.contains(idAt(i))) << code << " is still drawn by\n" << entry.after;
    EXPECT_EQ(drawnAnew(after, before), "") << "the mend of " << code << " draws them";
  }
}

// An animal file as lines, in the sections they stand in; the lines before
// the first header are the section "".
struct Sections {
  std::vector<std::pair<std::string, std::vector<std::string>>> sections{{"", {}}};

  explicit Sections(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      if (line.starts_with('[')) {
        sections.push_back({line, {}});
      } else {
        sections.back().second.push_back(line);
      }
      start = end + 1;
    }
  }

  const std::vector<std::string>* find(const std::string& header) const {
    for (const auto& [name, lines] : sections) {
      if (name == header) return &lines;
    }
    return nullptr;
  }
};

// The key of a line as the checker splits it, or "" for a line it ignores.
std::string keyOf(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line[start] == ';' || line[start] == '=') return "";
  return line.substr(start, line.find_first_of(" \t=;", start) - start);
}

// A realistic animal with an example in it: each section of the example
// replaces, in the animal's section of that name, the lines of the keys
// that either example of the entry writes there (all its pairs when either
// writes pairs), and a section that only one of the two has replaces the
// animal's whole section. The lines an example has before any header come
// first, as a byte order mark must.
std::string withExample(const Sections& animal, std::string_view shownExample, const Explanation& entry) {
  const Sections example(exampleBytes(shownExample));
  const Sections before(exampleBytes(entry.before));
  const Sections after(exampleBytes(entry.after));
  std::set<std::string> leadingKeys;
  for (const Sections* side : {&before, &after}) {
    for (const std::string& line : side->sections.front().second) leadingKeys.insert(keyOf(line));
  }
  std::string text;
  for (const std::string& line : example.sections.front().second) text += line + "\n";
  std::set<std::string> placed;
  for (const auto& [header, lines] : animal.sections) {
    const bool inBoth = before.find(header) != nullptr && after.find(header) != nullptr;
    const bool inOne = !inBoth && (before.find(header) != nullptr || after.find(header) != nullptr);
    std::set<std::string> keys = leadingKeys;
    for (const Sections* side : {&before, &after}) {
      if (const auto* written = side->find(header)) {
        for (const std::string& line : *written) keys.insert(keyOf(line));
      }
    }
    keys.erase("");
    if (!header.empty()) {
      if (inOne && example.find(header) == nullptr) continue;
      text += header + "\n";
    }
    if (const auto* written = example.find(header); written != nullptr && !header.empty()) {
      for (const std::string& line : *written) text += line + "\n";
      placed.insert(header);
    }
    if (inOne) continue;
    for (const std::string& line : lines) {
      if (!keys.contains(keyOf(line))) text += line + "\n";
    }
  }
  for (const auto& [header, lines] : example.sections) {
    if (header.empty() || placed.contains(header)) continue;
    text += header + "\n";
    for (const std::string& line : lines) text += line + "\n";
  }
  return text;
}

// The fix of every explanation, made in a whole animal that draws nothing,
// mends the finding and draws nothing that the unmended file did not. An
// example of old Mac line ends is a whole file of them.
TEST(Explanations, EachFixMendsARealisticFileAndDrawsNothingNew) {
  std::ifstream file(ANIMAL_CHECK_GOLDEN_DIR "/quiet_complete.uca", std::ios::binary);
  const std::string quiet((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_EQ(findingsOf(quiet), std::set<FindingId>{});
  const Sections animal(quiet);
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const Explanation& entry = findingKind(idAt(i)).explanation;
    const std::string_view code = findingKind(idAt(i)).code;
    const std::string mended = withExample(animal, entry.after, entry);
    std::string unmended = withExample(animal, entry.before, entry);
    if (idAt(i) == FindingId::CarriageReturnLineEnds) {
      unmended = mended;
      std::replace(unmended.begin(), unmended.end(), '\n', '\r');
    }
    const std::set<FindingId> before = findingsOf(unmended);
    const std::set<FindingId> after = findingsOf(mended);
    EXPECT_TRUE(before.contains(idAt(i))) << code << " is not drawn by\n" << unmended;
    EXPECT_FALSE(after.contains(idAt(i))) << code << " is still drawn by\n" << mended;
    EXPECT_EQ(drawnAnew(after, before), "") << "the mend of " << code << " draws them in\n" << mended;
  }
}

}  // namespace
