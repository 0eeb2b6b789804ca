#include "lint/lint_run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "io/platform.h"
#include "lint/colour_terminal.h"
#include "lint/explain.h"
#include "lint/file_discovery.h"
#include "lint/finding_stream.h"
#include "lint/fix_files.h"
#include "lint/json_writer.h"
#include "lint/lint_options.h"
#include "lint/lsp_server.h"
#include "lint/sarif_writer.h"
#include "lint/shown_name.h"
#include "lint/target_check.h"
#include "lint/text_writer.h"

#ifndef ANIMAL_CHECK_VERSION
#error "ANIMAL_CHECK_VERSION must name the project's version"
#endif

namespace {

constexpr std::string_view kProgram = "animal-lint";
constexpr std::string_view kVersion = ANIMAL_CHECK_VERSION;

// The result of fwrite is not looked at here: a failure stays in the stream's error flag, which is
// tested before the run ends.
void put(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// "animal-lint: MESSAGE" on standard error; names in it show their control
// characters, so that they can neither forge a line nor drive a terminal.
void complain(std::FILE* err, std::string_view message) {
  put(err, kProgram);
  put(err, ": ");
  writeShownName(message, err);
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
    // The answer is ignored: colour is on even when the output is not a terminal.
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
  // Colour is read as a terminal reads it (less -R, a CI log), so the files'
  // controls are shown then too.
  const bool colour = wantsColour(options.colour, out);
  return makeTextWriter(out, TextStyle{colour, colour || isTerminal(out)});
}

// Severities are ordered from error to note, so a finding fails the run
// when it is at least as severe as the fail level.
bool reachesFailLevel(const LintTotals& totals, Severity failOn) {
  // With no errors and two warnings this is false for Error and true for Warning and Note; with
  // notes alone it is true only for Note.
  return totals.errors > 0 || (failOn != Severity::Error && totals.warnings > 0) ||
         (failOn == Severity::Note && totals.notes > 0);
}

// One pass over the targets: each checked and written one finding at a
// time, or its trouble told, until the output fails.
class PackLint {
 public:
  PackLint(const LintOptions& options, StandardStreams streams)
      : streams_(streams), writer_(makeWriter(options, streams.out)), fix_(options.fix) {}

  void lint(const LintTarget& target) {
    if (target.fault == PathFault::NoAnimalFiles) {
      trouble(target, "no animal files under " + target.shown);
      return;
    }
    if (!target.specialDescription.empty()) {
      unreadable(target, target.specialDescription +
                             " is not a regular file, so it was not read as the description of " + target.shown);
    }
    // A file too large for the memory there is stops that file, not the run.
    try {
      const TargetFiles files = readTarget(target);
      if (!files.trouble.empty()) unreadable(target, files.trouble);
      if (!files.readable) return;
      if (fix_ == FixMode::None) {
        write(target, files, files.inputs());
      } else {
        fix(target, files);
      }
    } catch (const std::bad_alloc&) {
      unreadable(target, "could not check " + target.shown + ": " + std::strerror(ENOMEM));
    }
  }

  // Once a write has failed, nothing more can reach the reader.
  bool outputFailed() const { return std::ferror(streams_.out) != 0; }

  int finish(Severity failOn) {
    // The diff of --diff is all that goes to its reader, for patch to take.
    if (!outputFailed() && fix_ != FixMode::Diff) writer_->finish(totals_);
    // Findings that did not reach their reader must not pass for none.
    if (std::fflush(streams_.out) != 0 || outputFailed()) {
      const int error = errno;
      complain(streams_.err, "could not write the findings: " + std::string(describeWriteError(error)));
      return kLintTrouble;
    }
    if (troubled_) return kLintTrouble;
    return reachesFailLevel(totals_, failOn) ? kLintFoundFailure : kLintClean;
  }

 private:
  void trouble(const LintTarget& target, const std::string& message) {
    complain(streams_.err, message);
    writer_->noteTrouble(target.shown, target.animal, message);
    troubled_ = true;
  }

  // A path the summary counts as one that could not be read.
  void unreadable(const LintTarget& target, const std::string& message) {
    trouble(target, message);
    ++totals_.unreadable;
  }

  // The findings go to the writer as the check makes them. A finding that
  // cannot be written for want of memory ends its file where it is, with
  // the file's end written so the output stays whole.
  void write(const LintTarget& target, const TargetFiles& files, const CheckInputs& inputs) {
    ++totals_.files;
    writer_->beginFile(CheckedFile{target.shown, target.shownDescription, target.animal, files.traits.encoding,
                                   files.traits.lines, files.animal.bytes.view()});
    FindingStream stream(*writer_);
    try {
      runCheck(inputs, stream);
      stream.finish();
    } catch (const std::bad_alloc&) {
      count(stream.written);
      writer_->endFile();
      throw;
    }
    count(stream.written);
    writer_->endFile();
  }

  // --fix and --diff: the certain fixes made to the file, or shown as a
  // diff, and the file checked again as it is, or would be, with them.
  // A file that changed since it was read is left as it is.
  void fix(const LintTarget& target, const TargetFiles& files) {
    const std::string_view bytes = files.animal.bytes.view();
    const CheckInputs inputs = files.inputs();
    const std::string_view description = inputs.description;
    const FileFindings findings = checkWithFindings(bytes, inputs.hasDescription ? &description : nullptr);
    const MadeFixes made = makeCertainFixes(bytes, findings);
    CheckInputs fixed = inputs;
    fixed.animal = made.bytes;
    if (fix_ == FixMode::Diff) {
      put(streams_.out, unifiedDiff(target.shown, bytes, made.edits));
      countOnly(fixed);
      return;
    }
    if (!made.fixes.empty() && !replace(target, bytes, made.bytes)) return;
    for (const MadeFix& done : made.fixes) {
      writeShownName(target.shown, streams_.out);
      std::fprintf(streams_.out, ":%d: fixed: ", static_cast<int>(done.fix->edits.front().line));
      writeShownName(done.fix->label, streams_.out);
      put(streams_.out, " [" + std::string(findingKind(done.finding->id).code) + "]\n");
    }
    write(target, files, fixed);
  }

  // Writes bytes as the file of target, unless it changed since it was read
  // as was; false, with the trouble told, when the file stays as it was.
  bool replace(const LintTarget& target, std::string_view was, std::string_view bytes) {
    const std::string path = pathText(target.animal);
    const Input now = readInput(path.c_str());
    if (now.fault != InputFault::None || now.bytes.view() != was) {
      unreadable(target, target.shown + " changed since it was checked, so it was left as it is");
      return false;
    }
    if (!replaceFile(path.c_str(), bytes)) {
      unreadable(target, "could not write " + target.shown + ": " + std::strerror(errno));
      return false;
    }
    return true;
  }

  // A file whose findings count but are not written: --diff's files, as
  // they would be with the fixes.
  void countOnly(const CheckInputs& inputs) {
    FindingLog log;
    runCheck(inputs, log);
    ++totals_.files;
    std::array<std::size_t, 3> made{};
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = static_cast<std::size_t>(log.made[i]);
    count(made);
  }

  // The findings a file had written, in the totals.
  void count(const std::array<std::size_t, 3>& written) {
    totals_.errors += static_cast<int>(written[static_cast<std::size_t>(Severity::Error)]);
    totals_.warnings += static_cast<int>(written[static_cast<std::size_t>(Severity::Warning)]);
    totals_.notes += static_cast<int>(written[static_cast<std::size_t>(Severity::Note)]);
  }

  StandardStreams streams_;
  std::unique_ptr<FindingsWriter> writer_;
  FixMode fix_;
  LintTotals totals_;
  bool troubled_ = false;  // a path could not be read or checked
};

int checkPaths(const LintOptions& options, StandardStreams streams) {
  PackLint pack(options, streams);
  for (const LintTarget& target : findLintTargets(options.paths)) {
    pack.lint(target);
    if (pack.outputFailed()) break;
  }
  return pack.finish(options.failOn);
}

int explainOne(const std::string& code, StandardStreams streams) {
  if (writeExplanation(streams.out, code)) return kLintClean;
  std::string message = "no finding has the id '" + code + "'";
  const std::string close = closestIds(code);
  // The hint is left out when no id is close.
  if (!close.empty()) message += "; did you mean " + close + "?";
  complain(streams.err, message);
  put(streams.err, "'" + std::string(kProgram) + " --explain' lists them all.\n");
  return kLintTrouble;
}

// The output of --help, --version and --explain must reach its reader too.
int finishOutput(std::FILE* out, std::FILE* err, int status) {
  // Both tests are needed: the flush reports text that fails only now, and ferror remembers an
  // earlier write that failed.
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

int refuseClosedOutput(std::FILE* err) {
  complain(err, "standard output is closed, so nothing could be written");
  return kLintTrouble;
}
