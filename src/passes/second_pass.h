// The second pass: behaviour settings, markers, sections and pair lines.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/check_record.h"
#include "findings/check_output.h"

// Reads the animal file's bytes again, from their start to their end. Range
// warnings and pair-line warnings are printed at once, in file order.
void runSecondPass(CheckRecord& record, std::string_view animal, CheckOutput& out);

// The keys and headers this pass reads by name, 'v' aside, for a front end
// that tells a modder which names the checker knows.
std::size_t secondPassKeyCount();
std::string_view secondPassKey(std::size_t i);
