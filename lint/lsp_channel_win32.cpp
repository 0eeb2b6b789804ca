#include "lint/lsp_channel.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

void prepareServerStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

std::ptrdiff_t readServerInput(char* bytes, std::size_t size) {
  const unsigned most = size > 1u << 30 ? 1u << 30 : static_cast<unsigned>(size);
  return _read(_fileno(stdin), bytes, most);
}

// An editor talks to the server through a pipe, which can be asked what it
// holds. Input that cannot be asked is taken to hold nothing more, so that
// each change is checked: a check too many costs time, one too few would
// leave the diagnostics of an old text standing.
bool serverInputWaiting() {
  const HANDLE input = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdin)));
  if (input == INVALID_HANDLE_VALUE || GetFileType(input) != FILE_TYPE_PIPE) return false;
  DWORD waiting = 0;
  return PeekNamedPipe(input, nullptr, 0, nullptr, &waiting, nullptr) != 0 && waiting > 0;
}

void readAsTextFile(std::string& bytes) {
  const std::size_t stop = bytes.find('\x1a');
  if (stop != std::string::npos) bytes.resize(stop);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    bytes[kept++] = bytes[i];
  }
  bytes.resize(kept);
}

bool textModeChanges(std::string_view bytes) {
  return bytes.find("\r\n") != std::string_view::npos || bytes.find('\x1a') != std::string_view::npos;
}
