// A second opinion on how settings are read as numbers.
//
// numberOf reads a setting of at most 8 characters by hand instead of with
// atoi, and must give the same number on every text; no sanitizer would
// notice a number that comes out wrong, so the fuzzer compares.
#pragma once

#include <string_view>

// Aborts unless numberOf and std::atoi agree on every value token the
// tokenizer cuts from the lines of bytes, and on every run of up to 8 bytes
// of the input itself, which holds texts no value token can (blanks, ';').
void checkNumbersAgree(std::string_view bytes);
