#include "lint/file_uri.h"

#include <algorithm>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string genericText(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

bool hasParentStep(const fs::path& path) {
  return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// A ".." after a link leads to the parent of where the link leads, so a path
// with one is resolved as the system resolves it; any other is tidied as
// text, keeping the links it names.
fs::path absoluteNormal(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  if (hasParentStep(absolute)) {
    fs::path real = fs::weakly_canonical(absolute, error);
    if (!error) return real;
  }
  return absolute.lexically_normal();
}

// "C:/x" on Windows keeps its drive's colon; "//server/share/x" names the
// server as the URI's authority.
std::string fileUriOf(const std::string& generic) {
  if (generic.starts_with("//")) return "file:" + percentEncodedPath(generic);
  const bool drive = generic.size() >= 2 && generic[1] == ':';
  if (drive) return "file:///" + generic.substr(0, 2) + percentEncodedPath(generic.substr(2));
  return "file://" + percentEncodedPath(generic);
}

}  // namespace

std::string percentEncodedPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char byte : path) {
    const auto c = static_cast<unsigned char>(byte);
    if (unreserved(c) || c == '/') {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      // The unsigned value prints byte 0xE9 as "%E9"; a negative char would be sign-extended.
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  return out;
}

std::string folderUri(const fs::path& absoluteFolder) {
  std::string uri = fileUriOf(genericText(absoluteNormal(absoluteFolder)));
  // The root folder already ends in a slash and gets no second one.
  if (!uri.ends_with('/')) uri += '/';
  return uri;
}

std::string relativeUri(const fs::path& file, const fs::path& base) {
  const fs::path relative = absoluteNormal(file).lexically_relative(absoluteNormal(base));
  // "/work/other/x" against "/work/repo" gives "../other/x", hence the test of the first part.
  if (relative.empty() || *relative.begin() == ".." || relative == ".") return {};
  return percentEncodedPath(genericText(relative));
}

std::string absoluteUri(const fs::path& file) { return fileUriOf(genericText(absoluteNormal(file))); }
