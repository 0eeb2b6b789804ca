// JSON string literals, for the forms a machine reads: the linter's JSON
// and SARIF, and the tables the page is given.
#pragma once

#include <string>
#include <string_view>

// text (UTF-8) as a JSON string, quotes included: the quote, the backslash
// and every control character below U+0020 escaped, all else kept. Bytes
// that are not UTF-8 become U+FFFD as a browser's decoder makes it, so that
// every string written is valid UTF-8, whatever text held.
std::string jsonString(std::string_view text);
