#include "cli/platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The console's code pages before the program changed them; 0 when unchanged.
UINT savedInputCodePage = 0;
UINT savedOutputCodePage = 0;

// The console belongs to the shell that started the program too, so it gets
// its own code pages back.
void restoreConsoleCodePages() {
  if (savedInputCodePage != 0) SetConsoleCP(savedInputCodePage);
  if (savedOutputCodePage != 0) SetConsoleOutputCP(savedOutputCodePage);
}

// The errno of a system error, for the program's messages, which give the
// C library's words for it on every system.
int errnoOf(DWORD cause) {
  switch (cause) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    default:
      return EIO;
  }
}

// Why no file could be made in folder, as GetTempPath gives it, with a
// backslash at its end. GetTempFileName gives the same error for a folder
// that does not exist as for a name that is a file's, so the folder itself
// is asked first, without the backslash, which a file's name cannot end in.
int scratchFolderError(const char* folder, DWORD cause) {
  char name[MAX_PATH + 1];
  std::strncpy(name, folder, MAX_PATH);
  name[MAX_PATH] = '\0';
  const std::size_t length = std::strlen(name);
  if (length > 3 && name[length - 1] == '\\') name[length - 1] = '\0';
  const DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return errnoOf(GetLastError());
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ENOTDIR;
  return errnoOf(cause);
}

}  // namespace

// The manifest makes every narrow text of the program UTF-8: its arguments,
// the names it opens, what it prints. A console reads the bytes it is given
// in its own code page, so it is switched to UTF-8 for the run. Windows
// reports a closed pipe as a failed write already.
void prepareProcess() {
  const UINT input = GetConsoleCP();
  const UINT output = GetConsoleOutputCP();
  if (input != 0 && input != CP_UTF8 && SetConsoleCP(CP_UTF8)) savedInputCodePage = input;
  if (output != 0 && output != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) savedOutputCodePage = output;
  if (savedInputCodePage != 0 || savedOutputCodePage != 0) std::atexit(restoreConsoleCodePages);
}

// The C runtime's tmpfile puts its file in the root of the current drive,
// which ordinary users often may not write to; the user's temporary folder
// is the place. "T" keeps the file in memory where it can, "D" removes it
// when it is closed. A folder that TMP or TEMP names but that cannot take
// the file is an error with its own cause, as TMPDIR's is on Linux, not a
// reason to write elsewhere.
std::FILE* openScratchFile() {
  char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH) return std::tmpfile();
  char path[MAX_PATH + 1];
  if (GetTempFileNameA(folder, "ack", 0, path) == 0) {
    errno = scratchFolderError(folder, GetLastError());
    return nullptr;
  }
  std::FILE* file = std::fopen(path, "w+bTD");
  if (file == nullptr) DeleteFileA(path);
  return file;
}

// Binary, so the report's line feeds reach the thread that shows it as they
// are; that thread writes to the console in text mode, which adds the CRs.
bool openPipe(int& readEnd, std::FILE*& writeEnd) {
  int ends[2];
  if (_pipe(ends, 64 * 1024, _O_BINARY | _O_NOINHERIT) != 0) return false;
  writeEnd = _fdopen(ends[1], "wb");
  if (writeEnd == nullptr) {
    const int error = errno;
    _close(ends[0]);
    _close(ends[1]);
    errno = error;
    return false;
  }
  readEnd = ends[0];
  return true;
}

// The C runtime turns a write into a pipe whose reader has gone into EINVAL;
// the system's own error of that write still says what happened. Windows
// gives ERROR_NO_DATA for it, Wine ERROR_PIPE_NOT_CONNECTED.
const char* describeWriteError(int error) {
  const DWORD cause = GetLastError();
  if (cause == ERROR_BROKEN_PIPE || cause == ERROR_NO_DATA || cause == ERROR_PIPE_NOT_CONNECTED) error = EPIPE;
  return std::strerror(error);
}

// Explorer starts a console program in a new console of its own, which
// closes when the program ends; a shell or script shares its console with
// the program, so there it is attached to two or more processes. (Wine run
// straight from a Unix terminal gives the program a console of its own too.)
bool ownsConsoleWindow() {
  DWORD processes[2];
  if (GetConsoleProcessList(processes, 2) != 1) return false;
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
         GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

// Where openScratchFile puts its files; the root of the current drive when
// Windows names no temporary folder, as tmpfile then does. The buffer is
// the function's own, so the name outlives the call.
const char* scratchFolder() {
  static char folder[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  return length == 0 || length > MAX_PATH ? "\\" : folder;
}

// A console answers GetConsoleMode; a file, a pipe and the NUL device (which
// _isatty takes for a terminal) do not.
bool isTerminal(std::FILE* stream) {
  const intptr_t handle = _get_osfhandle(_fileno(stream));
  DWORD mode = 0;
  return handle != -1 && GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}
