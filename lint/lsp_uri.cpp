/*
 * Turns a file URI into a path by cutting it up first and decoding afterwards. The query and
 * fragment go, the first slash parts the host from the path, and only then are percent escapes
 * resolved, so an escaped "?" or "#" stays part of the file's name.
 */
#include "lint/lsp_uri.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "lint/file_discovery.h"

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape that is cut short or has other characters than hex digits is kept as written, so
    // "50%" stays "50%". "%20" gives 2 * 16 + 0 = 32, a space.
    if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool startsWithDrive(std::string_view path) {
  return path.size() >= 3 && path[0] == '/' && std::isalpha(static_cast<unsigned char>(path[1])) && path[2] == ':';
}

}  // namespace

std::optional<std::filesystem::path> pathOfFileUri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (uri.size() < kScheme.size() || !std::equal(kScheme.begin(), kScheme.end(), uri.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
      })) {
    return std::nullopt;
  }
  std::string_view rest = uri.substr(kScheme.size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::size_t slash = rest.find('/');
  const std::string_view authority = rest.substr(0, slash);
  std::string path = percentDecoded(slash == std::string_view::npos ? std::string_view{} : rest.substr(slash));
  // On Windows "/C:/x" is the path "C:/x"; elsewhere "C:" may be a folder's name.
  constexpr bool kDrives = std::filesystem::path::preferred_separator == '\\';
  // Tested after decoding, so that "/c%3A/x" is known as a drive as well.
  if (kDrives && startsWithDrive(path)) path.erase(0, 1);
  // A named host is a share of that server.
  if (!authority.empty() && authority != "localhost") path = "//" + percentDecoded(authority) + path;
  if (path.empty()) return std::nullopt;
  return pathFromText(path);
}
