// Prints docs/messages.md, the modders' guide to every finding, from the
// finding table and its explanations, so the page, the linter and the guide
// never tell different stories. The test messages_doc.up_to_date fails when
// the committed guide and this program's output differ.
//
//   build/debug/tests/messages_doc > docs/messages.md

#include <cstdio>
#include <string>
#include <string_view>

#include "findings/finding_kinds.h"

namespace {

void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string_view capitalised(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return "Error";
    case Severity::Warning:
      return "Warning";
    case Severity::Note:
      break;
  }
  return "Note";
}

// An example as a code block. The catalogue writes the bytes of a file that
// are not plain text in hex between angle brackets, so the block is the
// example as it is.
void putExample(std::string_view label, std::string_view example) {
  put(label);
  put(":\n\n```ini\n");
  put(example);
  if (!example.ends_with('\n')) put("\n");
  put("```\n");
}

void putIntro() {
  put("<!-- Made from the finding catalogue by tools/messages_doc.cpp: do not edit by hand.\n"
      "     Regenerate with: build/debug/tests/messages_doc > docs/messages.md -->\n\n"
      "# What the checker's messages mean\n\n"
      "Every error and warning that animal-check prints, and every note that the page and the linter show, has a\n"
      "code of its own that never changes. This page explains each one: what it says about your animal file, why\n"
      "it matters to what the checker reads and works out, how to mend it, and a few lines of a file that draw\n"
      "it, before and after the mend.\n\n"
      "- **Errors** are settings and sections every animal must have, or that must agree with each other.\n"
      "- **Warnings** are values and lines that are likely wrong, or that the checker reads otherwise than they\n"
      "  look.\n"
      "- **Notes** are lines that the checker reads otherwise than you probably meant: a misspelt key, a capital V,\n"
      "  characters after a number. Only the page and the linter show them; the command line does not.\n\n"
      "In the messages, `%s` stands for the setting or value the message names, and in a note `%r` for the name\n"
      "it suggests and `%l` for the other line it names. The examples are parts of animal files, so they may\n"
      "draw other findings as well, about settings they leave out. In them, bytes that are not plain text are\n"
      "written in hexadecimal between angle brackets, such as `<EF BB BF>`.\n\n");
}

void putIndex() {
  put("| Code | Severity | Title |\n|---|---|---|\n");
  for (std::size_t i = 0; i < kFindingKindCount; ++i) {
    const FindingKind& kind = allFindingKinds()[i];
    put("| [");
    put(kind.code);
    put("](#");
    put(kind.code);
    put(") | ");
    put(severityName(kind.severity));
    put(" | ");
    put(findingKind(kind.id).explanation.title);
    put(" |\n");
  }
}

void putSection(const FindingKind& kind) {
  const Explanation& entry = findingKind(kind.id).explanation;
  put("\n## ");
  put(kind.code);
  put("\n\n**");
  put(entry.title);
  put("**\n\n");
  put(capitalised(kind.severity));
  put(kind.severity == Severity::Note ? ", shown by the page and the linter as `" : ", printed as `");
  put(kind.text);
  put("`");
  if (!kind.otherTexts.empty()) {
    put(", or, by what the checker does with the line, as one of:\n\n");
    for (std::string_view text : kind.otherTexts) {
      put("- `");
      put(text);
      put("`\n");
    }
  } else {
    put("\n");
  }
  put("\n");
  put(entry.meaning);
  put("\n\n**Why it matters.** ");
  put(entry.why);
  put("\n\n**How to mend it.** ");
  put(entry.fix);
  put("\n\n");
  putExample("Before", entry.before);
  put("\n");
  putExample("After", entry.after);
}

}  // namespace

int main() {
  putIntro();
  putIndex();
  for (std::size_t i = 0; i < kFindingKindCount; ++i) putSection(allFindingKinds()[i]);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
