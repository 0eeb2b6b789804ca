// Near-misses: lines the checker reads otherwise than the modder meant.
//
// A key one or two letters from a setting the checker reads, a section
// header near a known one, 'V' for 'v', a list section that ends on half a
// pair, characters after a number, a setting written again with another
// value, a line longer than the checker reads at once, line ends of a
// carriage return alone, a byte order mark, a UTF-16 file. The command line
// never looks for them; for a front end that shows notes the run reads the
// file once more for them, after the check, with the same reader and
// splitter as the passes, so a note speaks of exactly the lines they saw.
// A note is made only where the checker's reading and the likely intent
// differ: a name the checker does not know and that is near none it does
// is no note, nor is a known name the file sets elsewhere, nor a name that
// looks like one of its own (a known name with another word after it, or
// with a negating prefix).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "findings/check_output.h"

// The names the checker reads by name, keys and section headers, as the
// passes that read them list them.
struct NameList {
  static constexpr std::size_t kCapacity = 64;
  std::array<std::string_view, kCapacity> names{};
  std::size_t count = 0;
  void add(std::string_view name) {
    if (count < kCapacity) names[count++] = name;
  }
};

// Reads the animal file's bytes from their start to their end twice and
// tells a note for each near-miss of the names read.
void findNearMisses(std::string_view animal, const NameList& read, CheckOutput& out);

// Reads them twice for what findings tell before the notes: each line
// whose name is near one that a "There is no ..." finding misses, told as a
// name near it, so the finding is about that line too.
void findNamesNearMissing(std::string_view animal, const NameList& read, CheckOutput& out);

// How many single-character edits (insert, delete, replace, swap of two
// neighbours) turn a into b, letters compared without case; limit + 1 when
// it is more than limit.
std::size_t editDistance(std::string_view a, std::string_view b, std::size_t limit);
