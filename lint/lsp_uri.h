// The file a document's URI names, for the server to read the file's form
// and find its description beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The path of a file: URI ("file:///home/me/a%20b.uca", on Windows also
// "file:///c%3A/Users/me/a.uca" and "file://server/share/a.uca"); none for
// any other scheme, such as an editor's unsaved "untitled:" buffer.
std::optional<std::filesystem::path> pathOfFileUri(std::string_view uri);
