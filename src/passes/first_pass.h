// The first pass: identity and count settings, sections and habitat values.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/check_record.h"
#include "findings/check_output.h"

// Reads the animal file's bytes to their end. Prints only the two warnings
// about repeated settings that differ, at the line where they arise.
void runFirstPass(CheckRecord& record, std::string_view animal, CheckOutput& out);

// The keys and headers this pass reads by name, 'v' aside, for a front end
// that tells a modder which names the checker knows.
std::size_t firstPassKeyCount();
std::string_view firstPassKey(std::size_t i);
