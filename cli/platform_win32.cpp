#include "cli/platform.h"

#include <io.h>
#include <windows.h>

// Windows reports a closed pipe as a failed write already.
void prepareProcess() {}

// The C runtime's tmpfile puts its file in the root of the current drive,
// which ordinary users often may not write to; the user's temporary folder
// is the place. "T" keeps the file in memory where it can, "D" removes it
// when it is closed.
std::FILE* openScratchFile() {
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) return std::tmpfile();
  char path[MAX_PATH + 1];
  if (GetTempFileNameA(folder, "ack", 0, path) == 0) return std::tmpfile();
  std::FILE* file = std::fopen(path, "w+bTD");
  if (file == nullptr) DeleteFileA(path);
  return file;
}

// Where openScratchFile puts its files; the root of the current drive when
// Windows names no temporary folder, as tmpfile then does.
std::string scratchFolder() {
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) return "\\";
  return folder;
}

// A console answers GetConsoleMode; a file, a pipe and the NUL device (which
// _isatty takes for a terminal) do not.
bool isTerminal(std::FILE* stream) {
  const intptr_t handle = _get_osfhandle(_fileno(stream));
  DWORD mode = 0;
  return handle != -1 && GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}
