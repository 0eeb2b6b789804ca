#include "report/description_excerpt.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/characters.h"
#include "base/wrapping_int.h"

namespace {

// The window holds 79 characters; a line shows at most 78 of them unless
// it has no blank to cut at.
constexpr std::size_t kWindowText = 79;

// The description read front to back in blocks of the size asked for, as
// fread reads a file: a block shorter than asked for ends the file.
struct DescriptionBlocks {
  std::string_view bytes;
  std::size_t next = 0;

  std::size_t read(char* into, std::size_t wanted) {
    const std::size_t got = std::min(wanted, bytes.size() - next);
    if (got > 0) std::memcpy(into, bytes.data() + next, got);
    next += got;
    return got;
  }
};

// Written as bytes: a NUL in the description is shown as it stands.
void printExcerptLine(const char* text, std::size_t length, CheckOutput& out) {
  out.write({text, length});
  out.write("\n");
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
bool printFirstLine(DescriptionBlocks& description, CheckOutput& out) {
  std::array<char, kWindowText + 1> window{};
  std::size_t carried = 0;
  for (;;) {
    const std::size_t got = description.read(window.data() + carried, kWindowText - carried);
    if (got == 0) {
      if (carried > 0) printExcerptLine(window.data(), carried, out);
      return false;
    }
    for (std::size_t p = carried; p < carried + got; ++p) {
      if (window[p] == '\r' || window[p] == '\n') {
        printExcerptLine(window.data(), p, out);
        return true;
      }
    }
    const std::size_t total = carried + got;
    if (total < kWindowText) {
      printExcerptLine(window.data(), total, out);
      return false;
    }
    const std::size_t cut = chooseWindowCut(window.data(), carried);
    printExcerptLine(window.data(), cut, out);
    // The blank at the cut is dropped; what follows it is carried forward.
    const std::size_t restStart = cut < kWindowText ? cut + 1 : kWindowText;
    carried = kWindowText - restStart;
    std::memmove(window.data(), window.data() + restStart, carried);
  }
}

void printParagraphNote(std::int32_t paragraphCount, CheckOutput& out) {
  if (paragraphCount == 2) {
    out.write("    (plus 1 other paragraph)\n");
  } else if (paragraphCount > 2) {
    out.format("    (plus %d other paragraphs)\n", paragraphCount - 1);
  }
}

}  // namespace

// A description of more than 2^31 lettered lines wraps the count as every
// other counter of the run wraps, rather than overflow it.
void countParagraphs(CheckRecord& record, std::string_view description) {
  std::int32_t& count = record.report.paragraphCount;
  bool hasLetter = false;
  for (const char c : description) {
    if (c == '\n') {
      if (hasLetter) count = wrapAdd(count, 1);
      hasLetter = false;
    } else if (isLetter(c)) {
      hasLetter = true;
    }
  }
  if (hasLetter) count = wrapAdd(count, 1);
}

void printDescription(CheckRecord& record, const std::string_view* description, CheckOutput& out) {
  const LineText& displayName = record.behavior.displayName;
  out.format("%s description:\n", displayName.empty() ? record.identity.typeSetting.c_str() : displayName.c_str());
  if (description == nullptr) return;
  record.report.paragraphCount = 0;
  DescriptionBlocks blocks{*description};
  // The paragraphs are counted over the whole file again, from its start.
  if (printFirstLine(blocks, out)) countParagraphs(record, *description);
  printParagraphNote(record.report.paragraphCount, out);
}
