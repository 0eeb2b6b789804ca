/*
 * Takes the fixes that are not choices, makes them to a file's bytes, and shows the same edits as
 * a unified diff. makeCertainFixes orders the fixes by first line, leaves out each that overlaps
 * one already taken, and gives the edits, sorted by line and start, to applyEdits. unifiedDiff
 * expects edits in that order together with the bytes from before the fixes. It makes the edits
 * again line by line, marks each old line as kept, changed or gone, and builds the hunks from
 * those marks.
 */
#include "lint/fix_files.h"

#include <algorithm>

#include "findings/finding_log.h"

namespace {

constexpr std::size_t kContext = 3;

// The ranges are half open, so edits that only touch do not overlap: 2 to 4 and 4 to 6 on one line
// can both be made.
bool overlap(const FileEdit& a, const FileEdit& b) { return a.line == b.line && a.start < b.end && b.start < a.end; }

// The lines of bytes, each with its line feed when it has one.
std::vector<std::string_view> linesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t newline = bytes.find('\n', start);
    const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

// How a line of the file fares: kept as it is, changed, or gone.
enum class LineFate { Kept, Changed, Gone };

void appendLine(std::string& diff, char mark, std::string_view line) {
  diff += mark;
  diff.append(line);
  if (!line.ends_with('\n')) diff += "\n\\ No newline at end of file\n";
}

}  // namespace

MadeFixes makeCertainFixes(std::string_view bytes, const FileFindings& findings) {
  std::vector<MadeFix> candidates;
  for (const FileFinding& finding : findings.findings) {
    for (const FileFix& fix : finding.fixes) {
      // A fix without edits is left out here, because the sort below reads its first edit.
      if (!fix.choice && !fix.edits.empty()) candidates.push_back({&finding, &fix});
    }
  }
  // Stable, so of two clashing fixes that start on the same line the one found first is taken.
  std::stable_sort(candidates.begin(), candidates.end(), [](const MadeFix& a, const MadeFix& b) {
    return a.fix->edits.front().line < b.fix->edits.front().line;
  });
  MadeFixes made;
  std::vector<LoggedEdit> edits;
  for (const MadeFix& candidate : candidates) {
    // A fix is taken whole or not at all: one overlapping edit leaves out all of its edits. Only
    // fixes already taken count, so one that overlaps nothing but a fix left out is still made.
    const bool clashes = std::any_of(candidate.fix->edits.begin(), candidate.fix->edits.end(), [&](const FileEdit& e) {
      return std::any_of(made.fixes.begin(), made.fixes.end(), [&](const MadeFix& taken) {
        return std::any_of(taken.fix->edits.begin(), taken.fix->edits.end(),
                           [&](const FileEdit& t) { return overlap(e, t); });
      });
    });
    if (clashes) continue;
    made.fixes.push_back(candidate);
    edits.insert(edits.end(), candidate.fix->edits.begin(), candidate.fix->edits.end());
  }
  std::sort(edits.begin(), edits.end(), [](const LoggedEdit& a, const LoggedEdit& b) {
    return a.line != b.line ? a.line < b.line : a.start < b.start;
  });
  made.bytes = applyEdits(bytes, edits);
  made.edits = std::move(edits);
  return made;
}

std::string unifiedDiff(std::string_view path, std::string_view before, const std::vector<LoggedEdit>& edits) {
  if (edits.empty()) return {};
  const std::vector<std::string_view> lines = linesOf(before);
  std::vector<LineFate> fates(lines.size(), LineFate::Kept);
  std::vector<std::string> into(lines.size());
  for (std::size_t e = 0; e < edits.size();) {
    const std::size_t index = static_cast<std::size_t>(edits[e].line - 1);
    std::size_t next = e;
    while (next < edits.size() && edits[next].line == edits[e].line) ++next;
    // With the edits in line order, those after this one lie past the last line too.
    if (index >= lines.size()) break;
    // The line's edits, made on the line alone, from its start.
    std::vector<LoggedEdit> own(edits.begin() + static_cast<std::ptrdiff_t>(e),
                                edits.begin() + static_cast<std::ptrdiff_t>(next));
    for (LoggedEdit& edit : own) edit.line = 1;
    into[index] = applyEdits(lines[index], own);
    // A line is gone only when its line feed is removed with it; one emptied down to its line feed
    // is changed.
    fates[index] = into[index].empty() ? LineFate::Gone : LineFate::Changed;
    e = next;
  }
  // How many lines of the new file come before each line of the old.
  std::vector<std::size_t> newBefore(lines.size() + 1, 0);
  for (std::size_t k = 0; k < lines.size(); ++k) newBefore[k + 1] = newBefore[k] + (fates[k] != LineFate::Gone);
  std::string diff = "--- " + std::string(path) + "\n+++ " + std::string(path) + "\n";
  for (std::size_t o = 0; o < lines.size();) {
    if (fates[o] == LineFate::Kept) {
      ++o;
      continue;
    }
    // One hunk takes in every change within twice the context of the last.
    const std::size_t first = o >= kContext ? o - kContext : 0;
    std::size_t last = o;
    // The bound moves along with last. Changes at indexes 0 and 6 share a hunk; with 0 and 7 the
    // first hunk ends before index 4 and the second starts there, so hunks can meet but not
    // overlap.
    for (std::size_t k = o; k < lines.size() && k <= last + 2 * kContext; ++k) {
      if (fates[k] != LineFate::Kept) last = k;
    }
    const std::size_t end = std::min(lines.size(), last + kContext + 1);
    const std::size_t newCount = newBefore[end] - newBefore[first];
    // A side without lines is numbered by the line before it: removing the only line of a file
    // gives "@@ -1,1 +0,0 @@".
    diff += "@@ -" + std::to_string(first + 1) + "," + std::to_string(end - first) + " +" +
            std::to_string(newCount == 0 ? newBefore[first] : newBefore[first] + 1) + "," + std::to_string(newCount) +
            " @@\n";
    for (std::size_t k = first; k < end;) {
      if (fates[k] == LineFate::Kept) {
        appendLine(diff, ' ', lines[k++]);
        continue;
      }
      // A run of changes: the old lines, then what the changed ones became.
      std::size_t runEnd = k;
      while (runEnd < end && fates[runEnd] != LineFate::Kept) appendLine(diff, '-', lines[runEnd++]);
      for (std::size_t c = k; c < runEnd; ++c) {
        if (fates[c] == LineFate::Changed) appendLine(diff, '+', into[c]);
      }
      k = runEnd;
    }
    o = end;
  }
  return diff;
}
