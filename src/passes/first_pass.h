// The first pass: identity and count settings, sections and habitat values.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/check_record.h"

// Reads animalFile to its end, or to a read error, which it notes in
// record.status. Prints only the two warnings about repeated settings that
// differ, at the line where they arise.
void runFirstPass(CheckRecord& record, std::FILE* animalFile, std::FILE* out);

// The keys and headers this pass reads by name, 'v' aside, for a front end
// that tells a modder which names the checker knows.
std::size_t firstPassKeyCount();
std::string_view firstPassKey(std::size_t i);
