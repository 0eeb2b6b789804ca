// The page's way into the core: one whole check of two files held in memory.
//
// The script copies the animal file and the description into buffers it
// allocates in the module, calls pageCheck, and reads the findings from the
// PageResult it gets back, the report's lines from pageReportLines and the
// exhibit from pageExhibit. All stay valid until the next check, which
// frees them.
#include "page_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/setting.h"
#include "check/check.h"
#include "exhibit/catalog.h"
#include "exhibit/category_names.h"
#include "findings/finding_kinds.h"
#include "findings/finding_log.h"
#include "passes/line_roles.h"
#include "report/exhibit_plan.h"
#include "report_store.h"
#include "text/json_string.h"

namespace {

PageResult result;
ReportStore report;
PageSlice slice;
std::vector<char> sliceBytes;
std::vector<PageFinding> pageFindings;
std::vector<std::int32_t> pageLines;
std::vector<PageFix> pageFixes;
std::vector<PageEdit> pageEdits;
std::string pageTexts;

void releaseResult() {
  result = PageResult{};
  report.clear();
}

std::uint32_t addText(std::string_view text) {
  const auto start = static_cast<std::uint32_t>(pageTexts.size());
  pageTexts.append(text);
  return start;
}

void copyFindings(const FindingLog& log) {
  pageFindings.clear();
  pageLines.clear();
  pageTexts.clear();
  auto message = std::make_unique<FixedText<511>>();
  for (const LoggedFinding& logged : log.findings) {
    formatFindingMessage(logged, *message);
    PageFinding finding;
    finding.kind = static_cast<std::int32_t>(logged.id);
    // A note's place, where the report stood when it was made, is no line.
    const bool inReport = logged.reportEnd > logged.reportStart;
    finding.reportStart = inReport ? static_cast<std::uint32_t>(logged.reportStart) : 0;
    finding.reportEnd = inReport ? static_cast<std::uint32_t>(logged.reportEnd) : 0;
    const std::span<const std::int32_t> lines = log.linesOf(logged);
    const std::size_t kept = std::min<std::size_t>(lines.size(), kPageLinesOfAFinding);
    finding.firstLine = static_cast<std::uint32_t>(pageLines.size());
    finding.lineCount = static_cast<std::uint32_t>(kept);
    finding.lineTotal = logged.lineCount;
    pageLines.insert(pageLines.end(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept));
    finding.messageStart = addText(message->view());
    finding.messageSize = static_cast<std::uint32_t>(message->size());
    finding.suggestionStart = addText(logged.suggestion.view());
    finding.suggestionSize = static_cast<std::uint32_t>(logged.suggestion.size());
    pageFindings.push_back(finding);
  }
}

// A line of the file: its bytes, its ending included, from start.
struct LineSpan {
  std::int32_t line = 0;
  std::size_t start = 0;
  std::size_t size = 0;
};

// Where each of lines (from 1) lies in file, ascending by line, each once;
// a line past the end has none. One pass over the file, however many lines.
std::vector<LineSpan> spansOf(std::string_view file, std::vector<std::int32_t> lines) {
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  const auto nextLine = [file](std::size_t from) {
    const void* newline = std::memchr(file.data() + from, '\n', file.size() - from);
    return newline == nullptr ? file.size()
                              : static_cast<std::size_t>(static_cast<const char*>(newline) - file.data()) + 1;
  };
  std::vector<LineSpan> spans;
  std::size_t start = 0;
  std::int32_t number = 1;
  for (const std::int32_t line : lines) {
    while (number < line && start < file.size()) {
      start = nextLine(start);
      ++number;
    }
    if (number != line || start >= file.size()) break;
    spans.push_back({line, start, nextLine(start) - start});
  }
  return spans;
}

// The fixes of the findings copied, each finding's together in the order
// offered (a fix can come after later findings: the [] header's once the
// second reading reaches the line after it), each edit with its line's
// bytes as checked, which texts holds once a line.
void copyFixes(const FindingLog& log, std::string_view file) {
  pageFixes.clear();
  pageEdits.clear();
  std::vector<std::int32_t> edited;
  for (const LoggedFix& fix : log.fixes) {
    for (const LoggedEdit& edit : fix.edits) edited.push_back(edit.line);
  }
  const std::vector<LineSpan> spans = spansOf(file, std::move(edited));
  std::vector<std::uint32_t> spanTexts;
  for (const LineSpan& span : spans) spanTexts.push_back(addText(file.substr(span.start, span.size)));
  std::vector<std::size_t> order(log.fixes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&log](std::size_t a, std::size_t b) { return log.fixes[a].finding < log.fixes[b].finding; });
  for (const std::size_t index : order) {
    const LoggedFix& fix = log.fixes[index];
    PageFinding& finding = pageFindings[fix.finding];
    if (finding.fixCount == 0) finding.firstFix = static_cast<std::uint32_t>(pageFixes.size());
    ++finding.fixCount;
    pageFixes.push_back({addText(fix.label), static_cast<std::uint32_t>(fix.label.size()), fix.choice ? 1 : 0,
                         static_cast<std::uint32_t>(pageEdits.size()), static_cast<std::uint32_t>(fix.edits.size())});
    for (const LoggedEdit& edit : fix.edits) {
      const auto span = std::lower_bound(spans.begin(), spans.end(), edit.line,
                                         [](const LineSpan& s, std::int32_t line) { return s.line < line; });
      const bool found = span != spans.end() && span->line == edit.line;
      const std::size_t at = static_cast<std::size_t>(span - spans.begin());
      pageEdits.push_back({edit.line, edit.start, edit.end, addText(edit.text),
                           static_cast<std::uint32_t>(edit.text.size()), found ? spanTexts[at] : 0,
                           found ? static_cast<std::uint32_t>(span->size) : 0});
    }
  }
}

// The exhibit the summary described, kept for pageExhibit with its names,
// which the run's record held.
struct KeptExhibit {
  ExhibitPlan plan;
  std::string names;  // every name of the plan, one after another
};

KeptExhibit kept;

// The report goes into the store, the first findings the page lists into
// the log, and the exhibit into kept.
class PageSink : public FindingLog {
 public:
  PageSink() : FindingLog(kPageListedFindings) {}
  void report(std::string_view bytes) override { ::report.append(bytes.data(), bytes.size()); }
  void finding(const Finding& finding) override {
    const std::size_t kept = findings.size();
    FindingLog::finding(finding);
    // The fixes offered ahead for it are its first.
    std::uint32_t& ahead = fixesAhead_[static_cast<std::size_t>(finding.id)];
    if (findings.size() > kept) fixesOf_.push_back(ahead);
    ahead = 0;
  }
  // At most kPageFixesOfAFinding fixes of each finding, of the ones kept.
  void fix(const FixOffer& offer) override {
    const bool ahead = offer.finding == FixOffer::kAhead;
    if (!ahead && offer.finding >= fixesOf_.size()) return;
    std::uint32_t& count = ahead ? fixesAhead_[static_cast<std::size_t>(offer.kind)] : fixesOf_[offer.finding];
    if (count >= kPageFixesOfAFinding) return;
    ++count;
    FindingLog::fix(offer);
  }
  void exhibitPlanned(const ExhibitPlan& plan) override {
    kept.plan = plan;
    ExhibitPlan& held = kept.plan;
    std::size_t total = held.plants.name.size() + held.rocks.name.size() + held.rocks.smallName.size();
    for (std::size_t i = 0; i < held.terrainCount; ++i) total += held.terrains[i].name.size();
    kept.names.clear();
    // Room for every name at once: the text never moves, so the views hold.
    kept.names.reserve(total);
    const auto keep = [](std::string_view& name) {
      const std::size_t start = kept.names.size();
      kept.names.append(name);
      name = std::string_view(kept.names).substr(start, name.size());
    };
    for (std::size_t i = 0; i < held.terrainCount; ++i) keep(held.terrains[i].name);
    keep(held.plants.name);
    keep(held.rocks.name);
    keep(held.rocks.smallName);
  }

 private:
  std::vector<std::uint32_t> fixesOf_;                         // the fixes kept of each finding kept
  std::array<std::uint32_t, kFindingKindCount> fixesAhead_{};  // of those offered for the next of each kind
};

}  // namespace

extern "C" PageResult* pageCheck(const char* animal, std::uint32_t animalSize, const char* description,
                                 std::uint32_t descriptionSize, int hasDescription) {
  releaseResult();
  PageSink sink;
  runCheck({{animal, animalSize}, {description, descriptionSize}, hasDescription != 0}, sink);
  result.reportLines = report.lineCount();
  result.reportUtf8 = report.isUtf8() ? 1 : 0;
  result.errors = static_cast<std::uint32_t>(sink.made[static_cast<std::size_t>(Severity::Error)]);
  result.warnings = static_cast<std::uint32_t>(sink.made[static_cast<std::size_t>(Severity::Warning)]);
  result.notes = static_cast<std::uint32_t>(sink.made[static_cast<std::size_t>(Severity::Note)]);
  copyFindings(sink);
  copyFixes(sink, {animal, animalSize});
  result.findings = pageFindings.data();
  result.findingCount = static_cast<std::uint32_t>(pageFindings.size());
  result.lines = pageLines.data();
  result.lineCount = static_cast<std::uint32_t>(pageLines.size());
  result.texts = pageTexts.data();
  result.textsSize = static_cast<std::uint32_t>(pageTexts.size());
  result.fixes = pageFixes.data();
  result.fixCount = static_cast<std::uint32_t>(pageFixes.size());
  result.edits = pageEdits.data();
  result.editCount = static_cast<std::uint32_t>(pageEdits.size());
  return &result;
}

extern "C" const PageSlice* pageReportLines(std::uint32_t from, std::uint32_t to) {
  const std::uint64_t start = report.lineStart(from);
  const std::uint64_t end = std::max(start, report.lineStart(to));
  report.copy(start, end, sliceBytes);
  slice = PageSlice{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(start >> 32), sliceBytes.data(),
                    static_cast<std::uint32_t>(sliceBytes.size())};
  return &slice;
}

extern "C" const char* pageCatalogue() {
  static const std::string json = [] {
    std::string text = "[";
    for (std::size_t i = 0; i < kFindingKindCount; ++i) {
      const FindingKind& kind = allFindingKinds()[i];
      const Explanation& explanation = kind.explanation;
      if (i > 0) text += ",";
      const std::pair<const char*, std::string_view> fields[] = {
          {"code", kind.code},
          {"severity", severityName(kind.severity)},
          {"title", explanation.title},
          {"meaning", explanation.meaning},
          {"why", explanation.why},
          {"fix", explanation.fix},
          {"before", explanation.before},
          {"after", explanation.after},
      };
      text += "{";
      for (const auto& [name, value] : fields) {
        if (name != fields[0].first) text += ",";
        text += jsonString(name);
        text += ":";
        text += jsonString(value);
      }
      text += kind.atItsLine ? ",\"atLine\":true}" : ",\"atLine\":false}";
    }
    return text + "]";
  }();
  return json.c_str();
}

extern "C" const char* pageCatalogNames() {
  static const std::string json = [] {
    std::string text = "{\"terrains\":[";
    for (std::size_t i = 0; i < kTerrainCount; ++i) {
      if (i > 0) text += ",";
      text += jsonString(terrainName(static_cast<std::int32_t>(i)));
    }
    text += "],\"objects\":[";
    bool first = true;
    for (const CatalogEntry& entry : catalogEntries()) {
      if (!first) text += ",";
      first = false;
      text += "[" + std::to_string(entry.id) + ",";
      text += jsonString(entry.name);
      text += ",";
      text += jsonString(categoryName(entry.category));
      text += "," + std::to_string(entry.habitatId) + "]";
    }
    return text + "]}";
  }();
  return json.c_str();
}

namespace {

// The kind of id a line the second reading reads names, or 0: the first
// line of a pair in a list section, or one of two settings.
std::int32_t idKindOf(const LineReading& reading) {
  if (reading.role == LineRole::PairId && reading.section == SecondPassSection::SuitableObjects) return kPageObjectId;
  if (reading.role == LineRole::PairId && reading.section == SecondPassSection::CompatibleTerrain)
    return kPageTerrainId;
  if (reading.role == LineRole::Setting && reading.key == "cPrefIconID") return kPageObjectId;
  if (reading.role == LineRole::Setting && reading.key == "cHabitat") return kPageHabitatId;
  return 0;
}

std::vector<std::int32_t> idWords;
PageIdLines idLines;

}  // namespace

extern "C" const PageIdLines* pageIdLines(const char* bytes, std::uint32_t size) {
  idWords.clear();
  LineRoles roles({bytes, size});
  LineReading reading;
  while (roles.next(reading)) {
    const std::int32_t kind = idKindOf(reading);
    const bool named = !idWords.empty() && idWords[idWords.size() - 3] == reading.line;
    if (kind == 0 || reading.value.empty() || named) continue;
    idWords.insert(idWords.end(), {reading.line, kind, numberOf(reading.value)});
  }
  idLines = {idWords.data(), static_cast<std::uint32_t>(idWords.size() / 3)};
  return &idLines;
}

// ---- The exhibit the summary describes, for the page's picture of it ----

namespace {

// The script reads PageExhibit and PageTerrain as 32-bit words at these
// indexes (src/checker.js names them again); a field moved here must move
// there too, and these tell when one has.
constexpr std::size_t kWord = 4;
static_assert(sizeof(void*) == kWord, "the page's module is 32-bit WebAssembly");
static_assert(sizeof(PageText) == 2 * kWord && offsetof(PageText, size) == 1 * kWord);
static_assert(sizeof(PageTerrain) == 3 * kWord && offsetof(PageTerrain, name) == 1 * kWord);
static_assert(offsetof(PageExhibit, animals) == 0 * kWord);
static_assert(offsetof(PageExhibit, squares) == 1 * kWord);
static_assert(offsetof(PageExhibit, terrainLiked) == 2 * kWord);
static_assert(offsetof(PageExhibit, terrainCount) == 3 * kWord);
static_assert(offsetof(PageExhibit, terrains) == 4 * kWord);
static_assert(offsetof(PageExhibit, plantForm) == 5 * kWord);
static_assert(offsetof(PageExhibit, plantCount) == 6 * kWord);
static_assert(offsetof(PageExhibit, plantName) == 7 * kWord);
static_assert(offsetof(PageExhibit, rockForm) == 9 * kWord);
static_assert(offsetof(PageExhibit, rockCount) == 10 * kWord);
static_assert(offsetof(PageExhibit, rockFootprint) == 11 * kWord);
static_assert(offsetof(PageExhibit, rockName) == 12 * kWord);
static_assert(offsetof(PageExhibit, smallRockCount) == 14 * kWord);
static_assert(offsetof(PageExhibit, smallRockName) == 15 * kWord);
static_assert(offsetof(PageExhibit, elevationShown) == 17 * kWord);
static_assert(offsetof(PageExhibit, elevatedSquares) == 18 * kWord);
static_assert(sizeof(PageExhibit) == 19 * kWord);
// The forms as the script numbers them.
static_assert(static_cast<int>(PlantForm::FilledSquares) == 1 && static_cast<int>(PlantForm::Plants) == 2);
static_assert(static_cast<int>(RockForm::OneKind) == 1 && static_cast<int>(RockForm::LargeAndSmall) == 2);

PageExhibit exhibit;
std::array<PageTerrain, kMaxPlannedTerrains> exhibitTerrains;

PageText pageText(std::string_view name) { return {name.data(), static_cast<std::uint32_t>(name.size())}; }

}  // namespace

extern "C" const PageExhibit* pageExhibit() {
  const ExhibitPlan& plan = kept.plan;
  for (std::size_t i = 0; i < plan.terrainCount; ++i) {
    exhibitTerrains[i] = {plan.terrains[i].squares, pageText(plan.terrains[i].name)};
  }
  exhibit = PageExhibit{
      .animals = plan.animals,
      .squares = plan.squares,
      .terrainLiked = plan.terrainLiked ? 1 : 0,
      .terrainCount = static_cast<std::uint32_t>(plan.terrainCount),
      .terrains = exhibitTerrains.data(),
      .plantForm = static_cast<std::int32_t>(plan.plants.form),
      .plantCount = plan.plants.count,
      .plantName = pageText(plan.plants.name),
      .rockForm = static_cast<std::int32_t>(plan.rocks.form),
      .rockCount = plan.rocks.count,
      .rockFootprint = plan.rocks.footprint,
      .rockName = pageText(plan.rocks.name),
      .smallRockCount = plan.rocks.smallCount,
      .smallRockName = pageText(plan.rocks.smallName),
      .elevationShown = plan.elevationShown ? 1 : 0,
      .elevatedSquares = plan.elevatedSquares,
  };
  return &exhibit;
}
