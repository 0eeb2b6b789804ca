#include "lint/lint_run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "io/platform.h"
#include "io/visible_text.h"
#include "lint/colour_terminal.h"
#include "lint/explain.h"
#include "lint/file_discovery.h"
#include "lint/json_writer.h"
#include "lint/lint_options.h"
#include "lint/lsp_server.h"
#include "lint/sarif_writer.h"
#include "lint/target_check.h"
#include "lint/text_writer.h"

#ifndef ANIMAL_CHECK_VERSION
#error "ANIMAL_CHECK_VERSION must name the project's version"
#endif

namespace {

constexpr std::string_view kProgram = "animal-lint";
constexpr std::string_view kVersion = ANIMAL_CHECK_VERSION;

void put(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// "animal-lint: MESSAGE" on standard error; names in it may hold control
// characters, which a terminal is shown rather than driven by.
void complain(std::FILE* err, std::string_view message) {
  put(err, kProgram);
  put(err, ": ");
  if (isTerminal(err)) {
    writeVisible(message, err);
  } else {
    put(err, message);
  }
  put(err, "\n");
}

int usageError(std::FILE* err, std::string_view message) {
  complain(err, message);
  put(err, "Try '" + std::string(kProgram) + " --help' for more information.\n");
  return kLintTrouble;
}

// NO_COLOR, set and not empty, turns colour off unless asked for.
bool wantsColour(ColourChoice choice, std::FILE* out) {
  if (choice == ColourChoice::Never) return false;
  if (choice == ColourChoice::Always) {
    terminalShowsColour(out);
    return true;
  }
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && noColour[0] != '\0') return false;
  return terminalShowsColour(out);
}

std::unique_ptr<FindingsWriter> makeWriter(const LintOptions& options, std::FILE* out) {
  switch (options.format) {
    case OutputFormat::Json:
      return makeJsonWriter(out);
    case OutputFormat::Sarif: {
      std::error_code error;
      const std::filesystem::path here = std::filesystem::current_path(error);
      return makeSarifWriter(out, SarifSetting{kVersion, error ? std::filesystem::path("/") : here});
    }
    case OutputFormat::Text:
      break;
  }
  return makeTextWriter(out, TextStyle{wantsColour(options.colour, out), isTerminal(out)});
}

void count(const FileFindings& findings, LintTotals& totals) {
  for (const FileFinding& finding : findings.findings) {
    switch (findingKind(finding.id).severity) {
      case Severity::Error:
        ++totals.errors;
        break;
      case Severity::Warning:
        ++totals.warnings;
        break;
      case Severity::Note:
        ++totals.notes;
        break;
    }
  }
}

// Severities are ordered from error to note, so a finding fails the run
// when it is at least as severe as the fail level.
bool reachesFailLevel(const LintTotals& totals, Severity failOn) {
  return totals.errors > 0 || (failOn != Severity::Error && totals.warnings > 0) ||
         (failOn == Severity::Note && totals.notes > 0);
}

int checkPaths(const LintOptions& options, StandardStreams streams) {
  const std::unique_ptr<FindingsWriter> writer = makeWriter(options, streams.out);
  LintTotals totals;
  for (const LintTarget& target : findLintTargets(options.paths)) {
    const TargetResult result = checkTarget(target);
    if (!result.trouble.empty()) {
      complain(streams.err, result.trouble);
      writer->noteTrouble(target.shown, target.animal, result.trouble);
      ++totals.unreadable;
    }
    if (!result.checked) continue;
    ++totals.files;
    count(result.findings, totals);
    writer->writeFile(CheckedFile{target.shown, target.shownDescription, target.animal, result.findings,
                                  result.traits.encoding, result.traits.lines});
  }
  writer->finish(totals);
  // Findings that did not reach their reader must not pass for none.
  if (std::fflush(streams.out) != 0 || std::ferror(streams.out) != 0) {
    const int error = errno;
    complain(streams.err, "could not write the findings: " + std::string(describeWriteError(error)));
    return kLintTrouble;
  }
  if (totals.unreadable > 0) return kLintTrouble;
  return reachesFailLevel(totals, options.failOn) ? kLintFoundFailure : kLintClean;
}

int explainOne(const std::string& code, StandardStreams streams) {
  if (writeExplanation(streams.out, code)) return kLintClean;
  std::string message = "no finding has the id '" + code + "'";
  const std::string close = closestIds(code);
  if (!close.empty()) message += "; did you mean " + close + "?";
  complain(streams.err, message);
  put(streams.err, "'" + std::string(kProgram) + " --explain' lists them all.\n");
  return kLintTrouble;
}

// The output of --help, --version and --explain must reach its reader too.
int finishOutput(std::FILE* out, std::FILE* err, int status) {
  if (std::fflush(out) != 0 || std::ferror(out) != 0) {
    const int error = errno;
    complain(err, "could not write: " + std::string(describeWriteError(error)));
    return kLintTrouble;
  }
  return status;
}

}  // namespace

int runLint(int argc, char** argv, StandardStreams streams) {
  const ParsedOptions parsed = parseLintOptions(argc, argv);
  if (!parsed.error.empty()) return usageError(streams.err, parsed.error);
  const LintOptions& options = parsed.options;
  switch (options.action) {
    case LintAction::Help:
      put(streams.out, lintUsage(std::string(kProgram).c_str()));
      return finishOutput(streams.out, streams.err, kLintClean);
    case LintAction::Version:
      put(streams.out, std::string(kProgram) + " " + std::string(kVersion) + "\n");
      return finishOutput(streams.out, streams.err, kLintClean);
    case LintAction::ExplainAll:
      writeExplanationList(streams.out);
      return finishOutput(streams.out, streams.err, kLintClean);
    case LintAction::ExplainOne:
      return finishOutput(streams.out, streams.err, explainOne(options.explainId, streams));
    case LintAction::LanguageServer:
      return runLanguageServer(streams, kVersion);
    case LintAction::Check:
      break;
  }
  return checkPaths(options, streams);
}
