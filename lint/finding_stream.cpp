/*
 * Holds back one finding at a time, so that fixes offered after it can still join it before it
 * goes to the writer. Lines and fixes noted ahead wait in lists by kind until a finding asks for
 * them. The next finding pushes out the held one, and finish() must be called to write the last.
 */
#include "lint/finding_stream.h"

#include <algorithm>

void FindingStream::FirstLines::add(std::int32_t line) {
  // A line noted again right after itself (a repeated behaviour line is
  // the second of one pair and the first of the next) counts once.
  if (!lines.empty() && lines.back() == line) return;
  // Counting goes on past the cap, so gather() can tell how many lines were not stored.
  ++count;
  if (lines.size() < kMostLinesShown) lines.push_back(line);
}

void FindingStream::evidence(Evidence kind, std::int32_t line) { evidence_[static_cast<std::size_t>(kind)].add(line); }

void FindingStream::nameNear(FindingId kind, std::int32_t line) {
  namesNear_[static_cast<std::size_t>(kind)].add(line);
}

// The source list is left as it is, so one evidence list can serve several findings.
void FindingStream::gather(const FirstLines& more, std::size_t& dropped) {
  pending_.lines.insert(pending_.lines.end(), more.lines.begin(), more.lines.end());
  dropped += more.count - more.lines.size();
}

void FindingStream::finding(const Finding& finding) {
  writePending();
  Pending& next = pending_;
  next.held = true;
  next.number = finding.number;
  next.id = finding.id;
  next.message.assign(finding.message);
  next.suggestion.assign(finding.suggestion);
  next.lines.clear();
  for (const std::span<const std::int32_t> own : {finding.lines, finding.moreLines}) {
    for (const std::int32_t line : own) {
      // Numbers of zero or below name no line and are left out.
      if (line > 0) next.lines.push_back(line);
    }
  }
  std::size_t dropped = 0;
  gather(namesNear_[static_cast<std::size_t>(finding.id)], dropped);
  for (const Evidence kind : finding.evidence) gather(evidence_[static_cast<std::size_t>(kind)], dropped);
  std::sort(next.lines.begin(), next.lines.end());
  next.lines.erase(std::unique(next.lines.begin(), next.lines.end()), next.lines.end());
  // Taken before the cut below: 4 distinct lines here and 2 dropped earlier give 6, however many
  // are kept.
  next.lineCount = next.lines.size() + dropped;
  if (next.lines.size() > kMostLinesShown) next.lines.resize(kMostLinesShown);
  next.fixes = std::move(fixesAhead_[static_cast<std::size_t>(finding.id)]);
  // A moved-from vector's content is unspecified; clearing it keeps these fixes from reaching a
  // later finding of the same kind.
  fixesAhead_[static_cast<std::size_t>(finding.id)].clear();
}

void FindingStream::keepFix(std::vector<LoggedFix>& fixes, const FixOffer& fix) {
  if (fixes.size() >= kMostLinesShown) return;
  LoggedFix& kept = fixes.emplace_back();
  kept.finding = fix.finding;
  kept.label = fix.label;
  kept.choice = fix.choice;
  for (const FixEdit& edit : fix.edits) kept.edits.push_back({edit.line, edit.start, edit.end, std::string(edit.text)});
}

// An offer that is neither ahead nor for the held finding is ignored.
void FindingStream::fix(const FixOffer& fix) {
  if (fix.finding == FixOffer::kAhead) {
    keepFix(fixesAhead_[static_cast<std::size_t>(fix.kind)], fix);
  } else if (pending_.held && fix.finding == pending_.number) {
    keepFix(pending_.fixes, fix);
  }
}

void FindingStream::writePending() {
  if (!pending_.held) return;
  // Cleared first, so a second finish() writes and counts nothing.
  pending_.held = false;
  ++written[static_cast<std::size_t>(findingKind(pending_.id).severity)];
  writer_.writeFinding(FindingView{pending_.id, pending_.message, pending_.lines, pending_.suggestion,
                                   pending_.lineCount, pending_.fixes});
}

void FindingStream::finish() { writePending(); }
