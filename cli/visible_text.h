// Text for a terminal: control characters shown instead of obeyed.
//
// A name, cName or description can hold escape sequences that retitle or
// clear a terminal, or move its cursor to fake lines. Written to a terminal,
// each C0 control character other than tab and line feed, and DEL, is shown
// in caret notation, as cat -v and less show them: ESC as ^[, BEL as ^G, CR
// as ^M, DEL as ^?. Two characters keep the report's columns close to what
// they are, and the form is the one terminal users already read. Bytes from
// 128 up are left alone, so UTF-8 names stay readable.
#pragma once

#include <cstdio>
#include <string_view>

// Writes text to stream with its control characters in caret notation.
void writeVisible(std::string_view text, std::FILE* stream);

// Copies from to its end into to through writeVisible. False when a read
// or a write failed, with errno set by it.
bool copyVisible(std::FILE* from, std::FILE* to);
