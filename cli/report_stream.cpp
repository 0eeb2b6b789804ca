#include "cli/report_stream.h"

#include <cerrno>

#include "cli/platform.h"
#include "cli/visible_text.h"

bool openReportStream(ReportStream& report, std::FILE* out, bool visible) {
  report = {out, visible ? openScratchFile() : nullptr};
  return !visible || report.scratch != nullptr;
}

bool closeReportStream(ReportStream& report) {
  bool written = true;
  int error = 0;
  if (report.scratch != nullptr) {
    written = std::fflush(report.scratch) == 0 && std::ferror(report.scratch) == 0 &&
              std::fseek(report.scratch, 0, SEEK_SET) == 0 && copyVisible(report.scratch, report.out);
    error = errno;
    std::fclose(report.scratch);
    report.scratch = nullptr;
  }
  if (std::fflush(report.out) != 0 || std::ferror(report.out) != 0) {
    if (written) error = errno;
    written = false;
  }
  errno = error;
  return written;
}
