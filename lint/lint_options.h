// What animal-lint was asked to do, read from its arguments.
#pragma once

#include <string>
#include <vector>

#include "findings/finding_kinds.h"

enum class LintAction { Check, Help, Version, ExplainAll, ExplainOne, LanguageServer };
enum class OutputFormat { Text, Json, Sarif };
enum class ColourChoice { Auto, Always, Never };
// What becomes of the certain fixes: nothing, made to the files, or shown
// as a unified diff.
enum class FixMode { None, Fix, Diff };

struct LintOptions {
  LintAction action = LintAction::Check;
  OutputFormat format = OutputFormat::Text;
  // The least severe finding that makes the exit status 1: with Warning,
  // errors and warnings do; with Note, every finding does.
  Severity failOn = Severity::Error;
  // Auto: colour on a terminal, unless NO_COLOR is set or TERM is dumb.
  ColourChoice colour = ColourChoice::Auto;
  FixMode fix = FixMode::None;
  std::string explainId;           // for ExplainOne
  std::vector<std::string> paths;  // files and folders, as given; at least one for Check
};

// Either the options or why the arguments are not usable (a usage error).
struct ParsedOptions {
  LintOptions options;
  std::string error;  // empty when the arguments were understood
};

// Reads argv[1..argc). Options and paths may come in any order; "--" ends
// the options, so a path may begin with '-'. Options that take a value take
// it as --name=value or as the next argument.
ParsedOptions parseLintOptions(int argc, char** argv);

// The usage text of --help, for programName.
std::string lintUsage(const char* programName);
