// File names compared case aside, for pairing an animal file with its
// description.
#pragma once

#include <string>
#include <string_view>

// name (UTF-8) with each character replaced by its simple case folding, as
// Unicode defines it for comparing text case aside: capitals of every
// script become small (Latin, Greek with its final sigma, Cyrillic,
// Armenian, Georgian, Deseret...) and Cherokee's small letters capital, one
// character for one. Bytes that are not UTF-8 are kept as they are.
std::string caseFolded(std::string_view name);
