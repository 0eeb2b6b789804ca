#include "cli/file_watch.h"

#include <io.h>
#include <windows.h>

#include <cerrno>

namespace {

// The size and the times of writing and of any change, in 100 ns units.
bool readStamp(std::FILE* file, FileStamp& stamp) {
  const intptr_t handle = _get_osfhandle(_fileno(file));
  FILE_STANDARD_INFO standard{};
  FILE_BASIC_INFO basic{};
  if (handle == -1 ||
      !GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle), FileStandardInfo, &standard, sizeof standard) ||
      !GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle), FileBasicInfo, &basic, sizeof basic)) {
    return false;
  }
  stamp = {standard.EndOfFile.QuadPart, basic.LastWriteTime.QuadPart, basic.ChangeTime.QuadPart};
  return true;
}

}  // namespace

// The C runtime's streams have no hooks, so the check reads the file itself.
std::FILE* FileWatch::watch(std::FILE* file) {
  file_ = file;
  if (!readStamp(file, opened_)) {
    std::fclose(file);
    errno = EIO;
    return nullptr;
  }
  return file;
}

// A change after the last reading cannot be told from one during it, so
// either counts.
bool FileWatch::changed() {
  if (file_ == nullptr) return false;
  FileStamp now;
  changed_ = changed_ || !readStamp(file_, now) || now != opened_;
  return changed_;
}
