#include "lint/shown_name.h"

#include "io/visible_text.h"

void writeShownName(std::string_view text, std::FILE* out) {
  // Tab and line feed are the two controls the report's own text keeps; cut
  // there, no part splits a character of several bytes.
  while (!text.empty()) {
    const std::size_t cut = text.find_first_of("\t\n");
    writeVisible(text.substr(0, cut), out);
    if (cut == std::string_view::npos) return;
    std::fputs(text[cut] == '\t' ? "^I" : "^J", out);
    text.remove_prefix(cut + 1);
  }
}
