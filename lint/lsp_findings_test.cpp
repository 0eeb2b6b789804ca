/*
 * Tests the diagnostics and quick fixes on short texts held in strings. The diagnostics come from
 * a real check of the text and are parsed back from the JSON the server would publish; the quick
 * fixes come from findings written by hand, so that each edit's offsets are known. Findings and
 * edits count lines from 1, the expected ranges from 0.
 */
#include "lint/lsp_findings.h"

#include <gtest/gtest.h>

#include <string>

using nlohmann::json;

namespace {

const std::string kUri = "file:///pack/bear.uca";

json range(std::int64_t line, std::int64_t from, std::int64_t toLine, std::int64_t to) {
  return toJson(Range{{line, from}, {toLine, to}});
}

// The diagnostics of a file as the server publishes them.
json diagnosticsOfFile(const std::string& bytes, const FileFindings& findings) {
  const DiskPlaces places(bytes, TextEncoding::Utf8, 0, PositionEncoding::Utf16);
  return json::parse(
      diagnosticArray(diagnosticsOf(findings, findingRanges(findings, bytes, places), TextEncoding::Utf8, kUri)));
}

// Points into diagnostics, which must stay alive while the result is used; null when no diagnostic
// has the code.
const json* diagnosticWithCode(const json& diagnostics, std::string_view code) {
  for (const json& diagnostic : diagnostics) {
    if (diagnostic["code"] == code) return &diagnostic;
  }
  return nullptr;
}

TEST(Diagnostics, StandWhereTheSettingIsAndNameItsFurtherLines) {
  const std::string bytes =
      "  cFamilly = 5204 ; typo\n"
      "cFastRate = 10\n"
      "; rates\n"
      "cMediumRate = 20\n";
  const json diagnostics = diagnosticsOfFile(bytes, checkWithFindings(bytes));
  // The note: from the key to the end of the setting, the comment aside.
  const json* note = diagnosticWithCode(diagnostics, "misspelt-key");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ((*note)["severity"], 3);
  EXPECT_EQ((*note)["source"], "animal-lint");
  // Two blanks, 8 characters of key, " = " and 4 digits: the range runs from 2 to 17 and leaves
  // out the blank before the comment.
  EXPECT_EQ((*note)["range"], range(0, 2, 0, 17));
  EXPECT_EQ((*note)["message"], "cFamilly is not a setting the checker reads; did you mean cFamily?");
  // A finding about two lines stands at the first, and names the second.
  const json* rates = diagnosticWithCode(diagnostics, "medium-rate-above-fast-rate");
  ASSERT_NE(rates, nullptr);
  EXPECT_EQ((*rates)["severity"], 2);
  EXPECT_EQ((*rates)["range"], range(1, 0, 1, 14));
  ASSERT_EQ((*rates)["relatedInformation"].size(), 1u);
  EXPECT_EQ((*rates)["relatedInformation"][0]["location"], json({{"uri", kUri}, {"range", range(3, 0, 3, 16)}}));
  // A finding about no line stands at the start of the file.
  const json* missing = diagnosticWithCode(diagnostics, "missing-bash-strength");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ((*missing)["severity"], 1);
  EXPECT_EQ((*missing)["range"], range(0, 0, 0, 0));
  EXPECT_FALSE(missing->contains("relatedInformation"));
}

// A finding with the fixes the core would give it, on the lines of bytes.
struct FixedFile {
  std::string bytes;
  FileFinding finding;
};

json fixesOf(const FixedFile& file, TextEncoding encoding = TextEncoding::Utf8) {
  const DiskPlaces places(file.bytes, encoding, 0, PositionEncoding::Utf16);
  // The diagnostic is only copied into the action, so any JSON value will do.
  return quickFixes(file.finding, json{{"code", "x"}}, kUri, places, encoding);
}

TEST(QuickFixes, ACertainFixIsOnePreferredAction) {
  FixedFile file{"cFamilly = 5204\r\n", {FindingId::MisspeltKey, "m", {1}, "cFamily", {}}};
  file.finding.fixes.push_back({0, "Rename cFamilly to cFamily", false, {{1, 0, 8, "cFamily"}}});
  const json actions = fixesOf(file);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["title"], "Rename cFamilly to cFamily");
  EXPECT_EQ(actions[0]["kind"], "quickfix");
  EXPECT_EQ(actions[0]["isPreferred"], true);
  EXPECT_EQ(actions[0]["diagnostics"], json::array({{{"code", "x"}}}));
  EXPECT_EQ(actions[0]["edit"]["changes"][kUri], json::array({{{"range", range(0, 0, 0, 8)}, {"newText", "cFamily"}}}));
}

TEST(QuickFixes, AChoiceIsOneActionForEachAlternativeAndNoneIsPreferred) {
  // Keeping one of two settings that differ: remove the other line, its
  // ending with it.
  FixedFile file{"cAnimalDensity = 20\ncAnimalDensity = 30\r\nv = 1\n",
                 {FindingId::DifferentAnimalDensity, "m", {1, 2}, "", {}}};
  file.finding.fixes.push_back({0, "Keep cAnimalDensity = 20", true, {{2, 0, 21, ""}}});
  file.finding.fixes.push_back({0, "Keep cAnimalDensity = 30", true, {{1, 0, 20, ""}}});
  const json actions = fixesOf(file);
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0]["title"], "Keep cAnimalDensity = 20");
  EXPECT_EQ(actions[1]["title"], "Keep cAnimalDensity = 30");
  EXPECT_FALSE(actions[0].contains("isPreferred"));
  EXPECT_FALSE(actions[1].contains("isPreferred"));
  // A whole line's bytes reach the start of the next line.
  EXPECT_EQ(actions[0]["edit"]["changes"][kUri][0]["range"], range(1, 0, 2, 0));
  EXPECT_EQ(actions[1]["edit"]["changes"][kUri][0]["range"], range(0, 0, 1, 0));
}

TEST(QuickFixes, EditsOfAWindows1252FileAreInTheClientsCharacters) {
  // In Windows-1252 é is one byte, and it is one UTF-16 unit as well, so the byte offsets of the
  // edits come out as the same characters. Places that took the bytes for UTF-8 could not read
  // them so.
  FixedFile file{"\xe9t\xe9=1\ncN\xe9me = x\n", {FindingId::MisspeltKey, "m", {2}, "cName", {}}};
  file.finding.fixes.push_back({0, "Rename cN\xe9me to cName", false, {{2, 0, 5, "cName"}, {2, 8, 9, "\xe9"}}});
  const json actions = fixesOf(file, TextEncoding::Windows1252);
  ASSERT_EQ(actions.size(), 1u);
  // The label is converted too: the single byte of é becomes two in the JSON's UTF-8.
  EXPECT_EQ(actions[0]["title"], "Rename cN\xc3\xa9me to cName");
  const json& edits = actions[0]["edit"]["changes"][kUri];
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0]["range"], range(1, 0, 1, 5));
  // The key takes 5 bytes and " = " takes 3, so the value is byte 8.
  EXPECT_EQ(edits[1]["range"], range(1, 8, 1, 9));
  EXPECT_EQ(edits[1]["newText"], "\xc3\xa9");
}

TEST(QuickFixes, AFindingWithoutFixesHasNoAction) {
  const FixedFile file{"cFamily = 1\n", {FindingId::FamilyBelow5200, "m", {1}, "", {}}};
  // An empty list of actions, not null.
  EXPECT_TRUE(fixesOf(file).empty());
}

}  // namespace
