// Sharing the exhibit's squares among the liked terrains.
#pragma once

#include <cstdint>

#include "base/check_record.h"

// Squares for a terrain liked with value v: v percent of exhibitSquares, rounded.
std::int32_t squareCount(std::int32_t value, std::int32_t exhibitSquares);

// Counts one terrain pair (value above 0). The most liked terrain so far is
// kept aside; every other one is given its squares when it is tallied or
// when it is displaced from the top.
void tallyTerrain(CheckRecord& record, std::int32_t index, std::int32_t value);
