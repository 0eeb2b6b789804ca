/*
 * Tests the argument parser through its public function, giving it argument lists as a shell would
 * pass them and comparing the options or the error text. The error messages are compared whole, so
 * a change to their wording or to the order of the accepted words must be made here too.
 */
#include "lint/lint_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ParsedOptions parse(std::vector<std::string> args) {
  // The parser skips the first argument, so without a program name it would miss the first real
  // one.
  args.insert(args.begin(), "animal-lint");
  std::vector<char*> argv;
  // Pointers are taken only after the insertion, which may move the strings. No null pointer ends
  // the array, as the parser goes by the count.
  for (std::string& arg : args) argv.push_back(arg.data());
  return parseLintOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(LintOptions, ValuesComeAfterAnEqualsSignOrAsTheNextArgument) {
  const ParsedOptions joined = parse({"--format=sarif", "--fail-on=note", "--color=never", "pack"});
  // The path comes first here and the other spelling of the colour option is used; neither may
  // change the result.
  const ParsedOptions apart = parse({"pack", "--format", "sarif", "--fail-on", "note", "--colour", "never"});
  for (const ParsedOptions& parsed : {joined, apart}) {
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.format, OutputFormat::Sarif);
    EXPECT_EQ(parsed.options.failOn, Severity::Note);
    EXPECT_EQ(parsed.options.colour, ColourChoice::Never);
    EXPECT_EQ(parsed.options.paths, std::vector<std::string>{"pack"});
  }
}

TEST(LintOptions, DefaultsAreTextFailingOnErrorsColouredOnATerminal) {
  const ParsedOptions parsed = parse({"a.uca", "b"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.action, LintAction::Check);
  EXPECT_EQ(parsed.options.format, OutputFormat::Text);
  EXPECT_EQ(parsed.options.failOn, Severity::Error);
  EXPECT_EQ(parsed.options.colour, ColourChoice::Auto);
  // The parentheses keep the macro from splitting its argument at the comma inside the braces.
  EXPECT_EQ(parsed.options.paths, (std::vector<std::string>{"a.uca", "b"}));
}

// "--" ends the options, so a file may be named "-x.uca"; "-" alone is a path.
TEST(LintOptions, PathsMayLookLikeOptionsAfterTheDoubleDash) {
  const ParsedOptions parsed = parse({"--", "--format=json", "-x.uca", "-"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.format, OutputFormat::Text);
  EXPECT_EQ(parsed.options.paths, (std::vector<std::string>{"--format=json", "-x.uca", "-"}));
}

TEST(LintOptions, ExplainTakesAnIdOnlyWhenOneFollows) {
  EXPECT_EQ(parse({"--explain"}).options.action, LintAction::ExplainAll);
  // The next argument begins with '-', so it is read as an option and not as the id.
  EXPECT_EQ(parse({"--explain", "--format=json"}).options.action, LintAction::ExplainAll);
  for (const ParsedOptions& parsed : {parse({"--explain", "missing-family"}), parse({"--explain=missing-family"})}) {
    EXPECT_EQ(parsed.options.action, LintAction::ExplainOne);
    EXPECT_EQ(parsed.options.explainId, "missing-family");
    // No path is given, yet there is no error, since only checking needs one.
    EXPECT_EQ(parsed.error, "");
  }
  // --explain does not displace a help request made before it.
  EXPECT_EQ(parse({"--help", "--explain"}).options.action, LintAction::Help);
  EXPECT_EQ(parse({"--version"}).options.action, LintAction::Version);
  EXPECT_EQ(parse({"-h"}).error, "");
}

TEST(LintOptions, UsageErrorsSayWhatIsWrong) {
  // Each row holds the arguments and the full message. The first passes nothing but the program
  // name; in the fourth, --format comes last and has no argument left to take as its value.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "no file or folder to check"},
      {{"--format=xml", "a.uca"}, "'xml' is not a value of --format; it takes text, json, sarif"},
      {{"--fail-on=info", "a.uca"}, "'info' is not a value of --fail-on; it takes error, warning, note"},
      {{"a.uca", "--format"}, "--format needs a value: text, json, sarif"},
      {{"--colour=sometimes", "a.uca"}, "'sometimes' is not a value of --colour; it takes auto, always, never"},
      {{"--quiet", "a.uca"}, "unknown option '--quiet'"},
      {{"-q", "a.uca"}, "unknown option '-q'"},
  };
  for (const auto& [args, error] : cases) EXPECT_EQ(parse(args).error, error);
}

}  // namespace
