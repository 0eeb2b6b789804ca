// JSON string literals, for the forms a machine reads: the linter's JSON
// and SARIF, and the tables the page is given.
#pragma once

#include <string>
#include <string_view>

// text (UTF-8) as a JSON string, quotes included: the quote, the backslash
// and every control character below U+0020 escaped, all else kept.
std::string jsonString(std::string_view text);
