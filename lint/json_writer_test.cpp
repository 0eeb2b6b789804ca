#include "lint/json_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_stream.h"
#include "text/json_string.h"

namespace {

TEST(JsonText, QuotesBackslashesAndControlsAreEscaped) {
  EXPECT_EQ(jsonString("plain"), "\"plain\"");
  EXPECT_EQ(jsonString("a \"b\" \\ c"), "\"a \\\"b\\\" \\\\ c\"");
  EXPECT_EQ(jsonString(std::string("\n\r\t\x1b\x7f\0", 6)), "\"\\n\\r\\t\\u001b\x7f\\u0000\"");
  EXPECT_EQ(jsonString("caf\xc3\xa9 \xe2\x80\xa8"), "\"caf\xc3\xa9 \xe2\x80\xa8\"");  // UTF-8 kept as it is
}

std::string written(const std::string& animal, TextEncoding encoding, std::string_view path,
                    std::string_view description) {
  const FileFindings findings = checkWithFindings(animal);
  const std::filesystem::path animalPath(path);
  return capture([&](std::FILE* out) {
    auto writer = makeJsonWriter(out);
    writer->writeFile(CheckedFile{path, description, animalPath, findings, encoding, 2});
    writer->finish(LintTotals{1, 0, 1, 1, 0});
  });
}

// Messages are decoded from the file's encoding; a path from its own.
TEST(JsonWriter, FileIsAnObjectWithDecodedFindings) {
  const std::string animal = "[cSuitableObjects]\nv = 1\nv = \xe9t\xe9\ncFamilly = 5300\n";
  const std::string json = written(animal, TextEncoding::Windows1252, "caf\xe9/\"a\".uca", "d.txt");
  EXPECT_NE(json.find("{\"path\": \"caf\xc3\xa9/\\\"a\\\".uca\", \"description\": \"d.txt\", \"findings\": [\n"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("      {\"id\": \"pair-value-not-number\", \"severity\": \"warning\", \"message\": \"'v =' value "
                      "of '\xc3\xa9t\xc3\xa9' is not a valid number.\", \"lines\": [3]},\n"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"id\": \"misspelt-key\", \"severity\": \"note\", \"message\": \"cFamilly is not a setting the "
                      "checker reads; did you mean cFamily?\", \"lines\": [4], \"suggestion\": \"cFamily\"}\n    ]}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("{\"id\": \"missing-bash-strength\", \"severity\": \"error\", \"message\": \"There is no "
                      "cBashStrength setting.\", \"lines\": []},"),
            std::string::npos);
  EXPECT_TRUE(json.ends_with("\n  ],\n  \"errors\": 0,\n  \"warnings\": 1,\n  \"notes\": 1\n}\n")) << json;
}

TEST(JsonWriter, NoFilesIsAnEmptyList) {
  const std::string json = capture([](std::FILE* out) { makeJsonWriter(out)->finish(LintTotals{}); });
  EXPECT_EQ(json, "{\n  \"files\": [],\n  \"errors\": 0,\n  \"warnings\": 0,\n  \"notes\": 0\n}\n");
}

}  // namespace
