#include "cli/command_line.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/fixed_text.h"
#include "check/check.h"
#include "findings/finding_kinds.h"
#include "io/input.h"
#include "io/platform.h"
#include "io/visible_text.h"

namespace {

// The path typed at the prompt: one line of at most 199 characters.
using PromptedPath = FixedText<199>;

// The most of a typed line that is read, and shown when it is refused: more
// than a path on Linux may hold, so that a path typed or pasted is named
// whole, and few enough that /dev/zero at the prompt is refused at once.
constexpr std::size_t kMaxTypedBytes = 4096;

// What one typed line is: a path to open, a line no path is typed as (a
// longer line cut to fit, or one cut at a NUL byte, could name a file that
// exists and was never meant), or none, because standard input could not be
// read.
enum class TypedKind { Path, NotAPath, Unreadable };

// The line lives as long as the run: messages after the report name its path.
struct TypedLine {
  TypedKind kind = TypedKind::Path;
  char bytes[kMaxTypedBytes];
  std::size_t length = 0;
  bool cut = false;       // the line goes on past its first kMaxTypedBytes bytes
  int error = 0;          // the errno of a read that failed
  PromptedPath path;      // the line, when it is a path
  PromptedPath unquoted;  // the path inside its quotes, when it has them
  bool quoted = false;
};

// How a run ended beyond its report: the status, and an input fault that is
// told on standard error.
struct RunEnd {
  int status = kExitOk;
  InputFault fault = InputFault::None;
  const char* path = nullptr;
  int error = 0;
};

// Standard output after the prompt: the report as the check writes it, the
// usage text and the "could not be opened" line, byte for byte to a file or
// a pipe, and to a terminal with their control characters shown
// (io/visible_text.h), since names come from the command line and the prompt.
//
// When standard error is a terminal, the notes of the file go there after
// the report, each with its line as animal-lint writes it: someone who runs
// the program by hand, or drops a file onto it, sees the near-misses the
// report never prints. Files and pipes get only the report.
class ReportSink : public CheckSink {
 public:
  ReportSink(std::FILE* out, bool visible) : out_(out), visible_(visible) {}
  void report(std::string_view bytes) override {
    if (visible_) {
      shown_.write(bytes, out_);
    } else {
      std::fwrite(bytes.data(), 1, bytes.size(), out_);
    }
  }
  // Writes what a terminal was held back of a character the output ended in.
  void finish() {
    if (visible_) shown_.finish(out_);
  }

  // Shows the notes of the next check on terminal, a terminal, for the
  // animal file named path.
  void showNotesOn(std::FILE* terminal, std::string_view path) {
    notes_ = terminal;
    path_ = path;
  }
  bool wantsFindings() const override { return notes_ != nullptr; }
  // The report is whole before the first note, which comes after it; it is
  // flushed so that the terminal shows the two in that order.
  void finding(const Finding& finding) override {
    const FindingKind& kind = findingKind(finding.id);
    if (notes_ == nullptr || kind.severity != Severity::Note || finding.lines.empty()) return;
    finish();
    std::fflush(out_);
    writeVisible(path_, notes_);
    std::fprintf(notes_, ":%d: note: ", finding.lines.front());
    writeVisible(finding.message, notes_);
    std::fprintf(notes_, " [%.*s]\n", static_cast<int>(kind.code.size()), kind.code.data());
  }
  // One line after the report and its notes that names where every
  // finding's line is told.
  void pointToTheLinter() {
    if (notes_ == nullptr) return;
    std::fflush(out_);
    std::fputs("animal-check: for the line of every finding, run animal-lint ", notes_);
    writeVisible(path_, notes_);
    std::fputs(", or open the file in the page animal-check.html\n", notes_);
  }

 private:
  std::FILE* out_;
  bool visible_;
  VisibleText shown_;
  std::FILE* notes_ = nullptr;
  std::string_view path_;
};

void printUsage(const char* programName, ReportSink& out) {
  out.report("\nUsage:\n ");
  out.report(programName);
  out.report(
      " {uca or ai file name} [txt file name]\n\n"
      "This program shows a summary of a Wildhold animal configuration file.\n\n");
}

void printCannotOpen(std::string_view path, bool cut, ReportSink& out) {
  out.report("File ");
  out.report(path);
  if (cut) out.report("...");
  out.report(" could not be opened,\n");
}

// The prompt goes straight to standard output, ahead of the report, so it is
// seen before anything is typed. False when it could not be written: no
// one would know what to type.
bool printPrompt(std::FILE* out) {
  std::fputs("Which Wildhold animal uca or ai file do you want checked?\n", out);
  return std::fflush(out) == 0 && std::ferror(out) == 0;
}

// A path dragged into a console comes wrapped in quotes: in double quotes on
// Windows, in single quotes in Linux terminals, which add a blank after it.
// True, with the path inside, for a line that is one such path: one pair of
// the same quotes around a path holding no other of them, with no more than
// blanks outside.
bool unquotedPath(std::string_view typed, PromptedPath& inside) {
  const std::size_t first = typed.find_first_not_of(" \t");
  const std::size_t last = typed.find_last_not_of(" \t");
  if (first == std::string_view::npos || last - first < 2) return false;
  const char quote = typed[first];
  if ((quote != '"' && quote != '\'') || typed[last] != quote) return false;
  const std::string_view path = sliceOf(typed, first + 1, last - first - 1);
  if (path.find(quote) != std::string_view::npos) return false;
  inside.assign(path);
  return true;
}

// The line feed ends the line and is not kept; blanks typed around the path
// are. Nothing after the line is read, not even into a buffer: the path may
// be /dev/stdin, whose file follows the line in the same pipe. A line longer
// than kMaxTypedBytes is left unread from there on.
void readTypedLine(TypedLine& line, std::FILE* in) {
  std::setvbuf(in, nullptr, _IONBF, 0);
  bool holdsNul = false;
  for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) {
    if (line.length == kMaxTypedBytes) {
      std::ungetc(c, in);
      line.cut = true;
      break;
    }
    line.bytes[line.length++] = static_cast<char>(c);
    holdsNul = holdsNul || c == '\0';
  }
  // A read error part-way leaves a path that was not typed whole; the end
  // of the input is no error, and leaves what was typed before it.
  if (std::ferror(in) != 0) {
    line.kind = TypedKind::Unreadable;
    line.error = errno;
  } else if (holdsNul || line.length > PromptedPath::kMaxLength) {
    line.kind = TypedKind::NotAPath;
  } else {
    line.path.assign({line.bytes, line.length});
    line.quoted = unquotedPath(line.path.view(), line.unquoted);
  }
}

// The message names the line as it was typed, up to kMaxTypedBytes bytes,
// with "..." after them when it went on.
RunEnd refuseTypedLine(const TypedLine& line, ReportSink& out) {
  printCannotOpen({line.bytes, line.length}, line.cut, out);
  return {kExitCannotOpen};
}

RunEnd inputFault(const char* path, const Input& input) { return {kExitCannotRead, input.fault, path, input.error}; }

// fallbackPath, when given, is read when animalPath cannot be opened; the
// message of a file that could not be opened names animalPath. Both inputs
// are read whole before the report begins, so a fault in either gives no
// report at all, only its message.
RunEnd checkFile(const char* animalPath, const char* fallbackPath, const char* descriptionPath, ReportSink& out,
                 std::FILE* notesTerminal) {
  Input animal = readInput(animalPath);
  if (animal.fault == InputFault::CannotOpen && fallbackPath != nullptr) {
    Input fallback = readInput(fallbackPath);
    if (fallback.fault != InputFault::CannotOpen) {
      animal = std::move(fallback);
      animalPath = fallbackPath;
    }
  }
  if (animal.fault == InputFault::CannotOpen) {
    printCannotOpen(animalPath, false, out);
    return {kExitCannotOpen};
  }
  if (animal.fault != InputFault::None) return inputFault(animalPath, animal);
  // A description that cannot be opened is no error: the heading stands
  // alone. One that opened but could not be read is: the report would
  // quietly lack it.
  Input description;
  if (descriptionPath != nullptr) description = readInput(descriptionPath);
  if (description.fault != InputFault::None && description.fault != InputFault::CannotOpen) {
    return inputFault(descriptionPath, description);
  }
  const bool described = descriptionPath != nullptr && description.fault == InputFault::None;
  if (notesTerminal != nullptr) out.showNotesOn(notesTerminal, animalPath);
  runCheck({animal.bytes.view(), description.bytes.view(), described}, out);
  out.pointToTheLinter();
  return {kExitOk};
}

RunEnd runArguments(int argc, char** argv, ReportSink& out, std::FILE* notesTerminal) {
  if (argc == 2 && argv[1][0] == '-') {
    printUsage(argv[0], out);
    return {kExitOk};
  }
  // With two or more arguments the first is the animal file even when it
  // begins with '-'; further arguments after the description are not used.
  return checkFile(argv[1], nullptr, argc >= 3 ? argv[2] : nullptr, out, notesTerminal);
}

RunEnd runTypedLine(const TypedLine& line, ReportSink& out, std::FILE* notesTerminal) {
  if (line.kind == TypedKind::Unreadable)
    return {kExitCannotRead, InputFault::CannotRead, "standard input", line.error};
  if (line.kind == TypedKind::NotAPath) return refuseTypedLine(line, out);
  return checkFile(line.path.c_str(), line.quoted ? line.unquoted.c_str() : nullptr, nullptr, out, notesTerminal);
}

// Names from the command line and the prompt may hold control
// characters; a terminal is shown them rather than driven by them.
void printName(std::string_view name, std::FILE* err, bool visible) {
  if (visible) {
    writeVisible(name, err);
  } else {
    std::fwrite(name.data(), 1, name.size(), err);
  }
}

void reportInputFault(const RunEnd& end, std::FILE* err, bool visible) {
  const InputFaultWords words = describeInputFault(end.fault, end.error);
  std::fputs("animal-check: ", err);
  std::fputs(words.lead, err);
  printName(end.path, err, visible);
  std::fputs(words.tail, err);
  if (words.reason != nullptr) std::fprintf(err, ": %s", words.reason);
  std::fputc('\n', err);
}

void reportWriteFailure(int error, std::FILE* err) {
  std::fprintf(err, "animal-check: could not write the report: %s\n", describeWriteError(error));
}

// A report that did not reach its reader must not end as a success.
int finishRun(const RunEnd& end, StandardStreams streams) {
  int status = end.status;
  if (std::fflush(streams.out) != 0 || std::ferror(streams.out) != 0) {
    reportWriteFailure(errno, streams.err);
    status = kExitCannotWrite;
  }
  if (end.fault != InputFault::None) reportInputFault(end, streams.err, isTerminal(streams.err));
  return status;
}

}  // namespace

int runCommandLine(int argc, char** argv, StandardStreams streams) {
  // The typed line is read before any file is opened: with standard input
  // closed, a descriptor opened first would take its number and be read in
  // its place.
  const bool prompted = argc < 2;
  TypedLine typed;
  if (prompted) {
    if (!printPrompt(streams.out)) {
      reportWriteFailure(errno, streams.err);
      return kExitCannotWrite;
    }
    readTypedLine(typed, streams.in);
  }
  ReportSink out(streams.out, isTerminal(streams.out));
  std::FILE* const notesTerminal = isTerminal(streams.err) ? streams.err : nullptr;
  const RunEnd end = prompted ? runTypedLine(typed, out, notesTerminal) : runArguments(argc, argv, out, notesTerminal);
  out.finish();
  return finishRun(end, streams);
}
