#include "cli/report_stream.h"

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include "cli/platform.h"
#include "cli/visible_text.h"

namespace {

// A failed write that left no errno is still a failure.
int writeError() { return errno != 0 ? errno : EIO; }

// The check writes its report in blocks this large, so the thread is woken
// once a block rather than once a line.
constexpr std::size_t kPipeBlock = 64 * 1024;

// After the first write that fails, the rest of the report is still read,
// and dropped, so that the check is never left waiting on a full pipe.
void showReport(int from, std::FILE* to, int* error) {
  VisibleText visible;
  char block[16384];
  for (;;) {
    const auto got = read(from, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    if (*error != 0) continue;
    visible.write({block, static_cast<std::size_t>(got)}, to);
    // Flushed at once, so what the check has made is seen while it runs.
    if (std::fflush(to) != 0 || std::ferror(to) != 0) *error = writeError();
  }
  if (*error == 0) {
    visible.finish(to);
    if (std::fflush(to) != 0 || std::ferror(to) != 0) *error = writeError();
  }
  close(from);
}

}  // namespace

bool openReportStream(ReportStream& report, std::FILE* out, bool visible) {
  report.out = out;
  if (!visible) return true;
  int shownEnd = -1;
  if (!openPipe(shownEnd, report.pipe)) return false;
  std::setvbuf(report.pipe, nullptr, _IOFBF, kPipeBlock);
  try {
    report.shower = std::thread(showReport, shownEnd, out, &report.error);
  } catch (const std::system_error& failure) {
    std::fclose(report.pipe);
    report.pipe = nullptr;
    close(shownEnd);
    errno = failure.code().value();
    return false;
  }
  return true;
}

bool closeReportStream(ReportStream& report) {
  bool written = true;
  int error = 0;
  if (report.pipe != nullptr) {
    // Closing the writing end flushes the last block and ends the shower's
    // reading.
    if (std::fclose(report.pipe) != 0) {
      written = false;
      error = errno;
    }
    report.pipe = nullptr;
    report.shower.join();
    if (report.error != 0) {
      written = false;
      error = report.error;
    }
  }
  if (std::fflush(report.out) != 0 || std::ferror(report.out) != 0) {
    if (written) error = errno;
    written = false;
  }
  errno = error;
  return written;
}
