// Signed 32-bit arithmetic that wraps instead of overflowing.
//
// The checker multiplies settings of up to eight digits (densities, counts,
// preferences), so products leave the 32-bit range on ordinary hand-edited
// files. Signed overflow is undefined in C++; these helpers compute in
// unsigned arithmetic, where wrapping is defined, and convert back, which
// C++20 defines as modular. Every sum or product that could leave the range
// goes through them.
#pragma once

#include <cstdint>

constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// A count from a size and a percentage: v / 100 rounded half up for v >= 0,
// as the game itself rounds. The first division keeps the sum in range.
constexpr std::int32_t roundPercent(std::int32_t product) { return (product / 10 + 5) / 10; }
// The same for a quarter of a percentage: v / 400 rounded half up.
constexpr std::int32_t roundQuarterPercent(std::int32_t product) { return (product / 40 + 5) / 10; }
