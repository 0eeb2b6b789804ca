// The second pass: behaviour settings, markers, sections and pair lines.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/check_record.h"

// Reads animalFile again from where it stands (the caller rewinds it), to
// its end or to a read error, which it notes in record.status. Range warnings
// and pair-line warnings are printed at once, in file order.
void runSecondPass(CheckRecord& record, std::FILE* animalFile, std::FILE* out);

// The keys and headers this pass reads by name, 'v' aside, for a front end
// that tells a modder which names the checker knows.
std::size_t secondPassKeyCount();
std::string_view secondPassKey(std::size_t i);
