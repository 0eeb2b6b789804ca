// Reading and splitting the lines of an animal file.
//
// Both passes read the file through these two functions, so they see exactly
// the same lines: pieces of at most 199 characters, each split into a key,
// a value of at most 8 characters, and the positions the second pass needs.
#pragma once

#include <cstdio>

#include "driver/characters.h"
#include "driver/check_record.h"

// Reads the next piece of at most 199 characters into lineBuffer and removes
// one trailing newline, then one trailing carriage return. False at the end
// of the file or on a read error.
bool readConfigLine(std::FILE* file, LineText& lineBuffer);

// Splits tokens.lineBuffer into the other fields. False for a line both
// passes ignore: empty, blanks only, or first non-blank ';' or '='.
bool tokenizeLine(LineTokens& tokens);
