// A setting as the file writes it, and the number the checker reads from it.
#pragma once

#include "base/fixed_text.h"

// A setting exactly as written in the file: at most 8 characters, empty when
// the setting was not given or was given without a value.
using SettingText = FixedText<8>;
// A setting's number exactly as the C library's atoi reads it: leading white
// space as the C locale's isspace knows it (the tokenizer keeps \v, \f and
// \r), one sign, then digits up to the first other character; 0 when no
// digit follows. Read here rather than by atoi, whose locale and overflow
// handling cost as much as the rest of a pair line: at most 8 characters
// always fit in 32 bits, and the program never leaves the C locale.
inline int numberOf(const SettingText& text) {
  const char* c = text.c_str();
  while (*c == ' ' || (*c >= '\t' && *c <= '\r')) ++c;
  const bool negative = *c == '-';
  if (*c == '-' || *c == '+') ++c;
  int n = 0;
  for (; *c >= '0' && *c <= '9'; ++c) n = n * 10 + (*c - '0');
  return negative ? -n : n;
}
