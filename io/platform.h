// What the operating system decides for the front ends: what a process
// needs before it writes anything, a file's size and times, whether a
// stream is a terminal, why a write failed, and what differs when the
// program was started in a console window of its own. POSIX and Windows
// each have a file of their own beside this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

// The three standard streams of a run, handed in so tests can give others.
struct StandardStreams {
  std::FILE* in;   // read only for a path typed at the prompt
  std::FILE* out;  // the report
  std::FILE* err;  // messages about inputs and output that failed
};

// Makes write failures visible as errors a program can report, and on
// Windows lets the console show the UTF-8 names and texts the program prints.
void prepareProcess();

// What a change to a file's bytes changes, as the system tells it.
struct FileStamp {
  std::int64_t size = 0;
  std::int64_t modified = 0;  // in the system's finest unit
  std::int64_t changed = 0;   // the last change to its bytes or its state
  bool operator==(const FileStamp&) const = default;
};

enum class FileKind { Regular, Directory, Other };

// A file opened for reading the way the platform reads text files: its bytes
// as they are on POSIX; on Windows in text mode, where CR LF reads as LF and
// a Ctrl-Z ends the file, as the checker has always read files there.
class ReadableFile {
 public:
  ReadableFile() = default;
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  // False, with errno set, when path cannot be opened for reading.
  bool open(const char* path);
  // What the file is and its stamp, as the system tells them now; false,
  // with errno set, when it cannot.
  bool status(FileKind& kind, FileStamp& stamp) const;
  // Reads up to size bytes from where the file stands: how many, 0 at its
  // end, or -1 with errno set when the read failed.
  std::ptrdiff_t read(char* bytes, std::size_t size);

 private:
  // The descriptor on POSIX, the C library's stream on Windows.
  std::intptr_t handle_ = -1;
};

// Writes bytes as the whole of the file path names, safely: into a new file
// in the same folder, with the old file's permissions, then renamed over
// it, so that a reader sees the old file or the new one and never half of
// either, and a failure leaves the old file as it was. A link is followed:
// the file it names is replaced. On Windows the bytes are written in text
// mode, as the file was read. False, with errno set, when it could not be
// done.
bool replaceFile(const char* path, std::string_view bytes);

// Asks the system to back memory about to be filled by a large read with
// large pages where it can: a file of 20 MB read into memory of small pages
// took a fault every 4 KiB, a sixth of the whole check. Nothing happens where
// the system has no such pages.
void preferLargePages(char* data, std::size_t size);

// Why the last write failed, given the errno it left: the system's own words,
// with a closed pipe said as such on every system.
const char* describeWriteError(int error);

// True when the program was started in a console window that closes with it
// (on Windows: a file dropped onto the .exe in Explorer, or a double click),
// reading from and writing to that window. Never true when it runs in a
// console, a script or with its input or output redirected.
bool ownsConsoleWindow();

// Whether stream is a terminal (a console on Windows), where control
// characters would act instead of being shown.
bool isTerminal(std::FILE* stream);
