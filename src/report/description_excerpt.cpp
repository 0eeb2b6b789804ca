#include "report/description_excerpt.h"

#include <cerrno>
#include <cstring>

#include "base/characters.h"
#include "base/wrapping_int.h"

namespace {

// The window holds 79 characters; a line shows at most 78 of them unless
// it has no blank to cut at.
constexpr std::size_t kWindowText = 79;
static_assert(kWindowText + 1 == ReportScratch{}.excerptWindow.size());

// Written as bytes: a NUL in the description is shown as it stands.
void printExcerptLine(const char* text, std::size_t length, std::FILE* out) {
  std::fwrite(text, 1, length, out);
  std::fputc('\n', out);
}

// The cut of a full window: its last blank after the carried characters and
// the first new one, or none (the whole window) when there is no blank.
std::size_t chooseWindowCut(const char* window, std::size_t carried) {
  for (std::size_t i = kWindowText - 1; i > carried; --i) {
    if (isBlank(window[i])) return i;
  }
  return kWindowText;
}

// Prints the first line of the file through the window. True when that line
// ended in a line break, which is when further paragraphs are counted.
bool printFirstLine(char* window, std::FILE* description, std::FILE* out) {
  std::size_t carried = 0;
  for (;;) {
    const std::size_t got = std::fread(window + carried, 1, kWindowText - carried, description);
    if (got == 0) {
      if (carried > 0) printExcerptLine(window, carried, out);
      return false;
    }
    for (std::size_t p = carried; p < carried + got; ++p) {
      if (window[p] == '\r' || window[p] == '\n') {
        printExcerptLine(window, p, out);
        return true;
      }
    }
    const std::size_t total = carried + got;
    if (total < kWindowText) {
      printExcerptLine(window, total, out);
      return false;
    }
    const std::size_t cut = chooseWindowCut(window, carried);
    printExcerptLine(window, cut, out);
    // The blank at the cut is dropped; what follows it is carried forward.
    const std::size_t restStart = cut < kWindowText ? cut + 1 : kWindowText;
    carried = kWindowText - restStart;
    std::memmove(window, window + restStart, carried);
  }
}

void printParagraphNote(std::int32_t paragraphCount, std::FILE* out) {
  if (paragraphCount == 2) {
    std::fputs("    (plus 1 other paragraph)\n", out);
  } else if (paragraphCount > 2) {
    std::fprintf(out, "    (plus %d other paragraphs)\n", paragraphCount - 1);
  }
}

// A description that opened but could not be read to its end would give a
// wrong excerpt or count; the run stops instead of printing either.
bool descriptionReadFailed(CheckRecord& record, std::FILE* description) {
  if (std::ferror(description) == 0) return false;
  noteReadFault(record.status, ReadFault::DescriptionRead, errno);
  return true;
}

bool rewindDescription(CheckRecord& record, std::FILE* description) {
  if (std::fseek(description, 0, SEEK_SET) == 0) return true;
  noteReadFault(record.status, ReadFault::DescriptionRead, errno);
  return false;
}

}  // namespace

// A description of more than 2^31 lettered lines wraps the count as every
// other counter of the run wraps, rather than overflow it.
void countParagraphs(CheckRecord& record, std::FILE* description) {
  std::int32_t& count = record.report.paragraphCount;
  bool hasLetter = false;
  for (int c = std::fgetc(description); c != EOF; c = std::fgetc(description)) {
    if (c == '\n') {
      if (hasLetter) count = wrapAdd(count, 1);
      hasLetter = false;
    } else if (isLetter(c)) {
      hasLetter = true;
    }
  }
  if (hasLetter) count = wrapAdd(count, 1);
}

void printDescription(CheckRecord& record, std::FILE* description, std::FILE* out) {
  const LineText& displayName = record.behavior.displayName;
  std::fprintf(out, "%s description:\n",
               displayName.empty() ? record.identity.typeSetting.c_str() : displayName.c_str());
  if (description == nullptr) return;
  record.report.paragraphCount = 0;
  const bool endedInLineBreak = printFirstLine(record.report.excerptWindow.data(), description, out);
  if (descriptionReadFailed(record, description)) return;
  if (endedInLineBreak) {
    if (!rewindDescription(record, description)) return;
    countParagraphs(record, description);
    if (descriptionReadFailed(record, description)) return;
  }
  printParagraphNote(record.report.paragraphCount, out);
}
