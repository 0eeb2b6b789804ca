// Names of files as the text form and the messages show them, whatever
// they are written to.
#pragma once

#include <cstdio>
#include <string_view>

// Writes text with every control character in a name shown in caret
// notation, as cat -v shows it (cli/visible_text.h), tab and line
// feed included: a name holding a line feed would otherwise print a whole
// line of its own, which an editor takes for a finding, and one holding an
// escape sequence would drive the terminal it is shown on.
void writeShownName(std::string_view text, std::FILE* out);
