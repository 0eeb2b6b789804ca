// A second opinion on how the animal file is cut into lines and split.
//
// The passes read through LineReader, which cuts lines out of large blocks
// for speed; the tests' reference reader is the plain fgets form it must
// agree with, and the splitting must follow the plain rules to the
// character. No
// sanitizer notices a line that comes out wrong, so the fuzzer compares.
#pragma once

#include <string_view>

// Aborts unless LineReader and the reference reader give the same pieces of bytes
// read as a file on their own (and, for one input in eight, again placed
// across the reader's first block boundary), unless each piece splits alike
// wherever the reader holds it, and as the plain rules say.
void checkReadersAgree(std::string_view bytes);
