/*
 * Turns the command line into a ParsedOptions and holds the --help text. One left-to-right pass
 * sorts each argument into a path or an option, and options that take a value may consume the
 * argument after them by moving the shared index. Fixed values are looked up in small tables,
 * which also supply the wording of the error messages. The first error ends the pass. Rules that
 * tie several options together are checked only after it, since the options may come in any order.
 */
#include "lint/lint_options.h"

#include <array>
#include <string_view>

namespace {

// One accepted spelling and what it stands for. The same table serves matching and error text, so
// a new row is both accepted and listed.
template <typename T>
struct Choice {
  std::string_view name;
  T value;
};

constexpr std::array<Choice<OutputFormat>, 3> kFormats = {{
    {"text", OutputFormat::Text},
    {"json", OutputFormat::Json},
    {"sarif", OutputFormat::Sarif},
}};
constexpr std::array<Choice<Severity>, 3> kFailLevels = {{
    {"error", Severity::Error},
    {"warning", Severity::Warning},
    {"note", Severity::Note},
}};
constexpr std::array<Choice<ColourChoice>, 3> kColours = {{
    {"auto", ColourChoice::Auto},
    {"always", ColourChoice::Always},
    {"never", ColourChoice::Never},
}};

// The match is exact and case-sensitive, so "JSON" is refused. When nothing matches, value keeps
// what it held.
template <typename T, std::size_t N>
bool choose(const std::array<Choice<T>, N>& choices, std::string_view name, T& value) {
  for (const Choice<T>& choice : choices) {
    if (choice.name == name) {
      value = choice.value;
      return true;
    }
  }
  return false;
}

// Joins the spellings in table order, for example "text, json, sarif".
template <typename T, std::size_t N>
std::string namesOf(const std::array<Choice<T>, N>& choices) {
  std::string names;
  for (const Choice<T>& choice : choices) {
    if (!names.empty()) names += ", ";
    names += choice.name;
  }
  return names;
}

// Reads the arguments one by one; an option's value may be the next one.
class ArgumentReader {
 public:
  ArgumentReader(int argc, char** argv) : argc_(argc), argv_(argv) {}

  ParsedOptions read() {
    ParsedOptions parsed;
    bool optionsEnded = false;
    // Starts past the program name. readExplain and readChoice may move index_ on as well, so an
    // argument they consumed is not seen again here as a path.
    for (index_ = 1; index_ < argc_ && parsed.error.empty(); ++index_) {
      const std::string_view argument = argv_[index_];
      // The size test comes first so that an empty argument is never indexed. It also makes a lone
      // "-" a path. After "--" everything is a path, even a second "--".
      if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
        parsed.options.paths.emplace_back(argument);
      } else if (argument == "--") {
        optionsEnded = true;
      } else {
        readOption(argument, parsed);
      }
    }
    const LintOptions& options = parsed.options;
    // Only a check needs a path; --help, --version and --explain do without one.
    if (parsed.error.empty() && options.action == LintAction::Check && options.paths.empty()) {
      parsed.error = "no file or folder to check";
    }
    // What --fix says it changed, and the diff of --diff, are lines of text
    // of their own.
    if (parsed.error.empty() && options.fix != FixMode::None && options.format != OutputFormat::Text) {
      parsed.error = "--fix and --diff write the text form only";
    }
    if (parsed.error.empty() && options.action == LintAction::LanguageServer && !options.paths.empty()) {
      parsed.error = "--lsp takes no path: the editor names the files it opens";
    }
    return parsed;
  }

 private:
  void readOption(std::string_view argument, ParsedOptions& parsed) {
    LintOptions& options = parsed.options;
    // Without '=' this is npos, and name below is then the whole argument. Options that take a
    // value are compared by name, the others by the whole argument, so "--fix=1" ends as an
    // unknown option.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (argument == "-h" || argument == "--help") {
      options.action = LintAction::Help;
    } else if (argument == "--version") {
      options.action = LintAction::Version;
    } else if (argument == "--lsp") {
      options.action = LintAction::LanguageServer;
    } else if (name == "--explain") {
      readExplain(argument, equals, parsed);
    } else if (name == "--format") {
      readChoice(kFormats, argument, equals, options.format, parsed);
    } else if (name == "--fail-on") {
      readChoice(kFailLevels, argument, equals, options.failOn, parsed);
    } else if (name == "--color" || name == "--colour") {
      readChoice(kColours, argument, equals, options.colour, parsed);
    } else if (argument == "--fix" || argument == "--diff") {
      const FixMode mode = argument == "--fix" ? FixMode::Fix : FixMode::Diff;
      // Repeating the same option is harmless; naming both is an error in either order.
      if (options.fix != FixMode::None && options.fix != mode) parsed.error = "--fix and --diff go one at a time";
      options.fix = mode;
    } else {
      parsed.error = "unknown option '" + std::string(argument) + "'";
    }
  }

  // --explain alone lists the ids; with an id, after '=' or as the next
  // argument, it explains that one.
  void readExplain(std::string_view argument, std::size_t equals, ParsedOptions& parsed) {
    LintOptions& options = parsed.options;
    // An earlier --help or --version wins over --explain. An id in the next argument is then not
    // consumed and goes into paths, which those actions do not use.
    if (options.action == LintAction::Help || options.action == LintAction::Version) return;
    if (equals != std::string_view::npos) {
      options.action = LintAction::ExplainOne;
      options.explainId = argument.substr(equals + 1);
    } else if (index_ + 1 < argc_ && argv_[index_ + 1][0] != '-') {
      options.action = LintAction::ExplainOne;
      options.explainId = argv_[++index_];
    } else {
      options.action = LintAction::ExplainAll;
    }
  }

  template <typename T, std::size_t N>
  void readChoice(const std::array<Choice<T>, N>& choices, std::string_view argument, std::size_t equals, T& value,
                  ParsedOptions& parsed) {
    const std::string_view name = argument.substr(0, equals);
    std::string_view given;
    if (equals != std::string_view::npos) {
      given = argument.substr(equals + 1);
    } else if (index_ + 1 < argc_) {
      // Taken whatever it looks like: "--format --fix" reports '--fix' as a bad value of --format.
      given = argv_[++index_];
    } else {
      parsed.error = std::string(name) + " needs a value: " + namesOf(choices);
      return;
    }
    // "--format=" arrives here with an empty value and is refused like any other unlisted one.
    if (!choose(choices, given, value)) {
      parsed.error =
          "'" + std::string(given) + "' is not a value of " + std::string(name) + "; it takes " + namesOf(choices);
    }
  }

  int argc_;
  char** argv_;
  // Position in argv_ of the argument last consumed, shared by the loop and the readers of values.
  int index_ = 1;
};

}  // namespace

ParsedOptions parseLintOptions(int argc, char** argv) { return ArgumentReader(argc, argv).read(); }

// programName goes into the first line only and must not be null, since a std::string is built
// from it. The defaults described here are set in LintOptions, so a change there needs one here.
std::string lintUsage(const char* programName) {
  const std::string name = programName;
  return "Usage: " + name +
         " [OPTIONS] PATH...\n"
         "\n"
         "Checks Wildhold animal files and prints each finding with its line, in the\n"
         "form compilers use, for editors, scripts and CI. A PATH is an animal file or\n"
         "a folder, searched for .uca and .ai files (any case); a .txt file of the same\n"
         "name beside an animal file is its description.\n"
         "\n"
         "Options:\n"
         "  --format=FORMAT    text (the default), json or sarif\n"
         "  --fail-on=LEVEL    exit with status 1 when a finding is this severe or\n"
         "                     more: error (the default), warning or note\n"
         "  --color=WHEN       colour the text form: auto (the default: on a terminal,\n"
         "                     unless NO_COLOR is set), always or never\n"
         "  --fix              make the certain fixes to the files, say what changed\n"
         "                     (PATH:LINE: fixed: ...), then check them again\n"
         "  --diff             print the certain fixes as a unified diff instead, for\n"
         "                     patch -p0 or git apply -p0; no file is changed\n"
         "  --explain [ID]     list every finding's id and title, or explain one\n"
         "  --lsp              serve an editor as a language server on standard input\n"
         "                     and output\n"
         "  -h, --help         show this text\n"
         "  --version          show the version\n"
         "\n"
         "Exit status (after --fix or --diff, of the fixed files): 0 when no finding\n"
         "reached the fail level, 1 when one did,\n"
         "2 for a usage error, a path that could not be read, or a folder with no\n"
         "animal files.\n";
}
