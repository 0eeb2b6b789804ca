// The reading rules written out the plain way, as the measure the reader of
// the passes is tested against: fgets into a 200-byte buffer, and one scan
// per splitting rule.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

// Reads the next piece with fgets (at most 199 characters, up to and
// including a newline), cuts it at a NUL byte and trims one newline, then
// one carriage return. False at the end of the file or on a read error.
bool readReferenceLine(std::FILE* file, std::string& line);

struct ReferenceSplit {
  bool handled = false;  // false for a line both passes ignore
  std::string_view key;
  std::string_view value;  // at most 8 characters
  std::size_t afterKeyPos = 0;
  char charAfterKey = '\0';
  std::size_t afterValuePos = 0;
};

ReferenceSplit referenceSplit(std::string_view line);
