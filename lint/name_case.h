// File names compared case aside, as Windows compares them, for pairing an
// animal file with its description.
#pragma once

#include <string>
#include <string_view>

// name (UTF-8) with its capital letters made small: those of the Latin
// alphabet with its accented letters (Latin-1 and Latin Extended-A), and of
// the Greek and Cyrillic alphabets, as a browser's toLowerCase makes them
// (but for the sigma that ends a word, which is alike in both names of a
// pair anyway), so that a pack pairs here as it pairs on the page. Other
// characters, and bytes that are not UTF-8, are kept as they are.
std::string lowerCaseName(std::string_view name);
