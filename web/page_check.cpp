// The page's way into the core: one whole check of two files held in memory.
//
// The script copies the animal file and the description into buffers it
// allocates in the module, calls pageCheck, and reads the findings from the
// PageResult it gets back and the report's lines from pageReportLines. All
// stay valid until the next check, which frees them. The record is a
// static: it is a few kilobytes, too much for the module's small stack.
#include "page_check.h"

#include <sys/types.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/check_record.h"
#include "check/run_sequence.h"
#include "exhibit/catalog.h"
#include "findings/explanations.h"
#include "findings/finding_log.h"
#include "findings/finding_log_storage.h"
#include "report/exhibit_plan.h"
#include "report_store.h"

namespace {

CheckRecord record;
PageResult result;
ReportStore report;
PageSlice slice;
std::vector<char> sliceBytes;
std::vector<PageFinding> pageFindings;
std::vector<std::int32_t> pageLines;
std::string pageTexts;

// A stream that reads exactly size bytes from data. Some C libraries refuse
// a memory stream of size 0; an empty file must still be checked, and a
// stream opened for update on one spare byte starts out empty.
std::FILE* openBytes(const char* data, std::uint32_t size) {
  if (size > 0) return fmemopen(const_cast<char*>(data), size, "r");
  std::FILE* empty = fmemopen(nullptr, 0, "r");
  if (empty != nullptr) return empty;
  static char spare[1];
  return fmemopen(spare, sizeof spare, "w+");
}

void releaseResult() {
  result = PageResult{};
  report.clear();
}

// The report is written into the store; the stream's position is the
// store's size, which the findings' places in the report are read from.
ssize_t writeReport(void* store, const char* data, std::size_t size) {
  static_cast<ReportStore*>(store)->append(data, size);
  return static_cast<ssize_t>(size);
}

int tellReport(void* store, off_t* offset, int whence) {
  if (whence != SEEK_CUR || *offset != 0) return -1;
  *offset = static_cast<off_t>(static_cast<ReportStore*>(store)->size());
  return 0;
}

std::FILE* openReport() {
  report.clear();
  std::FILE* out = fopencookie(&report, "w", cookie_io_functions_t{nullptr, writeReport, tellReport, nullptr});
  // Handed on in large writes rather than the C library's kilobyte.
  static char buffer[64 * 1024];
  if (out != nullptr) std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
  return out;
}

std::uint32_t addText(std::string_view text) {
  const auto start = static_cast<std::uint32_t>(pageTexts.size());
  pageTexts.append(text);
  return start;
}

void copyFindings(const FindingLog& log) {
  pageFindings.clear();
  pageLines.assign(log.lines, log.lines + log.lineCount);
  pageTexts.clear();
  auto message = std::make_unique<FixedText<511>>();
  for (std::uint32_t i = 0; i < log.findingCount; ++i) {
    const LoggedFinding& logged = log.findings[i];
    formatFindingMessage(logged, *message);
    PageFinding finding;
    finding.kind = static_cast<std::int32_t>(logged.id);
    finding.reportStart = logged.reportStart;
    finding.reportEnd = logged.reportEnd;
    finding.firstLine = logged.firstLine;
    finding.lineCount = logged.lineCount;
    finding.messageStart = addText(message->view());
    finding.messageSize = static_cast<std::uint32_t>(message->size());
    finding.suggestionStart = addText(logged.suggestion.view());
    finding.suggestionSize = static_cast<std::uint32_t>(logged.suggestion.size());
    pageFindings.push_back(finding);
  }
}

// A first guess at the room the findings need: one for every eighth line
// that holds something (empty lines draw nothing). A file with more runs
// again with eight times the room, so that even a file whose every line
// draws a finding is read at most twice more, and a long file of few
// findings takes little memory; never more than the page lists.
std::uint32_t firstCapacity(const char* animal, std::uint32_t size) {
  std::uint32_t filled = 0;
  for (std::uint32_t i = 0; i < size; ++i) {
    if (animal[i] == '\n' && i + 1 < size && animal[i + 1] != '\n') ++filled;
  }
  return std::min(filled / 8 + 256, kPageListedFindings);
}

// One run; false when the log was too small, and the run is made again.
// A log as large as the page lists is kept as it is: what fitted is the
// first of the findings, and the rest are counted.
bool checkOnce(std::FILE* animalFile, std::FILE* descriptionFile, std::uint32_t capacity) {
  std::FILE* out = openReport();
  if (out == nullptr || std::fseek(animalFile, 0, SEEK_SET) != 0 ||
      (descriptionFile != nullptr && std::fseek(descriptionFile, 0, SEEK_SET) != 0)) {
    if (out != nullptr) std::fclose(out);
    result.failed = 1;
    return true;
  }
  FindingLogStorage storage(capacity);
  FindingLog log = storage.log();
  const bool complete = runCheck(record, animalFile, descriptionFile, out, RunOptions{&log}).complete();
  std::fclose(out);
  if (complete && log.overflowed && capacity < kPageListedFindings) return false;
  result.failed = complete ? 0 : 1;
  result.reportLines = report.lineCount();
  result.reportUtf8 = report.isUtf8() ? 1 : 0;
  result.errors = log.made[static_cast<std::size_t>(Severity::Error)];
  result.warnings = log.made[static_cast<std::size_t>(Severity::Warning)];
  result.notes = log.made[static_cast<std::size_t>(Severity::Note)];
  copyFindings(log);
  return true;
}

void appendJsonString(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      json += escaped;
    } else {
      json += c;
    }
  }
  json += '"';
}

std::string_view categoryName(ObjectCategory category) {
  switch (category) {
    case ObjectCategory::Foliage:
      return "foliage";
    case ObjectCategory::Rock:
      return "rock";
    case ObjectCategory::Shelter:
      return "shelter";
    case ObjectCategory::OtherItem:
      break;
  }
  return "other";
}

}  // namespace

extern "C" PageResult* pageCheck(const char* animal, std::uint32_t animalSize, const char* description,
                                 std::uint32_t descriptionSize, int hasDescription) {
  releaseResult();
  std::FILE* animalFile = openBytes(animal, animalSize);
  std::FILE* descriptionFile = hasDescription != 0 ? openBytes(description, descriptionSize) : nullptr;
  if (animalFile == nullptr || (hasDescription != 0 && descriptionFile == nullptr)) {
    result.failed = 1;
  } else {
    for (std::uint32_t capacity = firstCapacity(animal, animalSize); !checkOnce(animalFile, descriptionFile, capacity);
         capacity = std::min(capacity * 8, kPageListedFindings)) {
    }
  }
  if (animalFile != nullptr) std::fclose(animalFile);
  if (descriptionFile != nullptr) std::fclose(descriptionFile);
  result.findings = pageFindings.data();
  result.findingCount = static_cast<std::uint32_t>(pageFindings.size());
  result.lines = pageLines.data();
  result.lineCount = static_cast<std::uint32_t>(pageLines.size());
  result.texts = pageTexts.data();
  result.textsSize = static_cast<std::uint32_t>(pageTexts.size());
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
      const Explanation& explanation = explanationOf(kind.id);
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
        appendJsonString(text, name);
        text += ":";
        appendJsonString(text, value);
      }
      text += "}";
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
      appendJsonString(text, terrainName(static_cast<std::int32_t>(i)));
    }
    text += "],\"objects\":[";
    bool first = true;
    for (const CatalogEntry& entry : catalogEntries()) {
      if (!first) text += ",";
      first = false;
      text += "[" + std::to_string(entry.id) + ",";
      appendJsonString(text, entry.name);
      text += ",";
      appendJsonString(text, categoryName(entry.category));
      text += "," + std::to_string(entry.habitatId) + "]";
    }
    return text + "]}";
  }();
  return json.c_str();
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
static_assert(offsetof(PageExhibit, summaryPrinted) == 0 * kWord);
static_assert(offsetof(PageExhibit, animals) == 1 * kWord);
static_assert(offsetof(PageExhibit, squares) == 2 * kWord);
static_assert(offsetof(PageExhibit, terrainLiked) == 3 * kWord);
static_assert(offsetof(PageExhibit, terrainCount) == 4 * kWord);
static_assert(offsetof(PageExhibit, terrains) == 5 * kWord);
static_assert(offsetof(PageExhibit, plantForm) == 6 * kWord);
static_assert(offsetof(PageExhibit, plantCount) == 7 * kWord);
static_assert(offsetof(PageExhibit, plantName) == 8 * kWord);
static_assert(offsetof(PageExhibit, rockForm) == 10 * kWord);
static_assert(offsetof(PageExhibit, rockCount) == 11 * kWord);
static_assert(offsetof(PageExhibit, rockFootprint) == 12 * kWord);
static_assert(offsetof(PageExhibit, rockName) == 13 * kWord);
static_assert(offsetof(PageExhibit, smallRockCount) == 15 * kWord);
static_assert(offsetof(PageExhibit, smallRockName) == 16 * kWord);
static_assert(offsetof(PageExhibit, elevationShown) == 18 * kWord);
static_assert(offsetof(PageExhibit, elevatedSquares) == 19 * kWord);
static_assert(sizeof(PageExhibit) == 20 * kWord);
// The forms as the script numbers them.
static_assert(static_cast<int>(PlantForm::FilledSquares) == 1 && static_cast<int>(PlantForm::Plants) == 2);
static_assert(static_cast<int>(RockForm::OneKind) == 1 && static_cast<int>(RockForm::LargeAndSmall) == 2);

PageExhibit exhibit;
std::array<PageTerrain, kMaxPlannedTerrains> exhibitTerrains;

PageText pageText(std::string_view name) { return {name.data(), static_cast<std::uint32_t>(name.size())}; }

}  // namespace

extern "C" const PageExhibit* pageExhibit() {
  // The plan's names point into the record, which stays until the next check.
  const ExhibitPlan plan = computeExhibitPlan(record);
  for (std::size_t i = 0; i < plan.terrainCount; ++i) {
    exhibitTerrains[i] = {plan.terrains[i].squares, pageText(plan.terrains[i].name)};
  }
  exhibit = PageExhibit{
      .summaryPrinted = result.failed == 0 ? 1 : 0,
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
