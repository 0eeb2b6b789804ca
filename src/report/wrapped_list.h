// Printing a list of names joined by ", " over as many lines as it needs.
#pragma once

#include <cstddef>
#include <string_view>

#include "findings/check_output.h"

// Text per line; with the one-blank indent a line is at most 78 characters.
inline constexpr std::size_t kWrapWidth = 77;

// Prints text as lines " piece\n", breaking only after a comma so no name is
// split, and skipping exactly one blank after each break.
void printWrappedList(std::string_view text, CheckOutput& out);
