// Where a file lies, as a URI reference for the SARIF form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of a path (UTF-8 on Windows) with '/' between its parts and
// every byte but the unreserved ones (letters, digits, '-', '.', '_', '~')
// and the slashes percent-encoded: "my pack/é.uca" gives "my%20pack/%C3%A9.uca".
std::string percentEncodedPath(std::string_view path);

// An absolute folder as a file: URI ending in '/': "file:///home/me/pack/",
// "file:///C:/Users/me/" on Windows.
std::string folderUri(const std::filesystem::path& absoluteFolder);

// file relative to base, both taken as absolute, when it lies inside base
// ("pack/a.uca"); otherwise empty.
std::string relativeUri(const std::filesystem::path& file, const std::filesystem::path& base);

// file as an absolute file: URI.
std::string absoluteUri(const std::filesystem::path& file);
