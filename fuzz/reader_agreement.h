// A second opinion on how the animal file is cut into lines and split.
//
// The passes read through LineReader, which cuts the pieces out of the bytes
// itself; the tests' reference reader is the plain fgets form it must agree
// with, and the splitting must follow the plain rules to the character. No
// sanitizer notices a line that comes out wrong, so the fuzzer compares.
#pragma once

#include <string_view>

// Aborts unless LineReader and the reference reader give the same pieces of
// bytes, and each piece splits where the reader holds it as the plain rules
// say.
void checkReadersAgree(std::string_view bytes);
