// Character classes of the animal and description files. They are fixed
// ASCII sets, independent of the C locale.
#pragma once

// Blanks are spaces and tabs, nothing else.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Letters are A to Z and a to z; bytes from 128 up are not letters.
constexpr bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
