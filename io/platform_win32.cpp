#include "io/platform.h"

#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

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

namespace {

std::FILE* streamOf(std::intptr_t handle) { return reinterpret_cast<std::FILE*>(handle); }

}  // namespace

ReadableFile::~ReadableFile() {
  if (handle_ != -1) std::fclose(streamOf(handle_));
}

// Text mode, as the checker has always read its files on Windows.
bool ReadableFile::open(const char* path) {
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return false;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

// The kind from the C runtime; the size and the times of writing and of
// any change, in 100 ns units, from the system. A device or a pipe has no
// times to tell, and needs none: only a regular file is watched.
bool ReadableFile::status(FileKind& kind, FileStamp& stamp) const {
  struct _stat64 status {};
  if (_fstat64(_fileno(streamOf(handle_)), &status) != 0) return false;
  const int type = status.st_mode & _S_IFMT;
  kind = type == _S_IFDIR ? FileKind::Directory : type == _S_IFREG ? FileKind::Regular : FileKind::Other;
  stamp = {};
  if (kind != FileKind::Regular) return true;
  const intptr_t handle = _get_osfhandle(_fileno(streamOf(handle_)));
  FILE_STANDARD_INFO standard{};
  FILE_BASIC_INFO basic{};
  if (handle == -1 ||
      !GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle), FileStandardInfo, &standard, sizeof standard) ||
      !GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle), FileBasicInfo, &basic, sizeof basic)) {
    errno = EIO;
    return false;
  }
  stamp = {standard.EndOfFile.QuadPart, basic.LastWriteTime.QuadPart, basic.ChangeTime.QuadPart};
  return true;
}

std::ptrdiff_t ReadableFile::read(char* bytes, std::size_t size) {
  std::FILE* file = streamOf(handle_);
  const std::size_t got = std::fread(bytes, 1, size, file);
  if (got == 0 && std::ferror(file) != 0) return -1;
  return static_cast<std::ptrdiff_t>(got);
}

// The new file is named after the old one, in its folder, and put in its
// place by the system in one step.
bool replaceFile(const char* path, std::string_view bytes) {
  const std::string scratch = std::string(path) + ".animal-lint-new";
  std::FILE* file = std::fopen(scratch.c_str(), "w");
  if (file == nullptr) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fclose(file) == 0 && written;
  if (written && MoveFileExA(scratch.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  const int error = written ? EACCES : errno;
  DeleteFileA(scratch.c_str());
  errno = error;
  return false;
}

// Large pages need a privilege ordinary users lack.
void preferLargePages(char*, std::size_t) {}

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

// A console answers GetConsoleMode; a file, a pipe and the NUL device (which
// _isatty takes for a terminal) do not.
bool isTerminal(std::FILE* stream) {
  const intptr_t handle = _get_osfhandle(_fileno(stream));
  DWORD mode = 0;
  return handle != -1 && GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != 0;
}
