#include "report_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Fills a store the way the check writes: in pieces of uneven size, the
// first of step bytes.
ReportStore storeOf(const std::string& report, std::size_t step = 1000) {
  ReportStore store;
  for (std::size_t at = 0; at < report.size();) {
    const std::size_t taken = std::min(step, report.size() - at);
    store.append(report.data() + at, taken);
    at += taken;
    step = step * 7 % 4093 + 1;
  }
  return store;
}

std::string copied(const ReportStore& store, std::uint64_t start, std::uint64_t end) {
  std::vector<char> out;
  store.copy(start, end, out);
  return std::string(out.begin(), out.end());
}

// Where each line starts, as the page numbers lines: after each newline,
// but not after one that ends the report.
std::vector<std::uint64_t> lineStarts(const std::string& report) {
  std::vector<std::uint64_t> starts;
  if (!report.empty()) starts.push_back(0);
  for (std::size_t at = 0; at < report.size(); ++at) {
    if (report[at] == '\n' && at + 1 < report.size()) starts.push_back(at + 1);
  }
  return starts;
}

std::string warnings(int count) {
  std::string report;
  for (int i = 0; i < count; ++i)
    report += "*** Warning: 'v" + std::to_string(i % 977) + "' is missing an '=' after it.\n";
  return report;
}

std::string noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() % 7 == 0 ? '\n' : random() & 0xFF);
  return bytes;
}

// Reports that cross pieces every way: lines that repeat, bytes that do
// not, a line longer than several pieces, no newline at the end, and
// newlines only.
TEST(ReportStore, GivesBackEveryByteAndLine) {
  const std::string cases[] = {
      warnings(8000),
      noise(3 * ReportStore::kPieceSize + 17, 1),
      "head\n" + std::string(5 * ReportStore::kPieceSize, 'x') + "\ntail without newline",
      std::string(2 * ReportStore::kPieceSize + 3, '\n'),
      std::string(ReportStore::kPieceSize, 'a'),
      "one line",
  };
  for (const std::string& report : cases) {
    SCOPED_TRACE(report.substr(0, 40));
    const ReportStore store = storeOf(report);
    ASSERT_EQ(store.size(), report.size());
    ASSERT_EQ(copied(store, 0, report.size()), report);
    const std::vector<std::uint64_t> starts = lineStarts(report);
    ASSERT_EQ(store.lineCount(), starts.size());
    // Lines a few apart, so as to fall at every sort of place in a piece.
    const auto stride = static_cast<std::uint32_t>(7 + starts.size() / 1000);
    for (std::uint32_t line = 0; line < starts.size(); line += stride)
      ASSERT_EQ(store.lineStart(line), starts[line]) << line;
    EXPECT_EQ(store.lineStart(static_cast<std::uint32_t>(starts.size() - 1)), starts.back());
    EXPECT_EQ(store.lineStart(static_cast<std::uint32_t>(starts.size())), report.size());
    EXPECT_EQ(store.lineStart(UINT32_MAX), report.size());
    std::mt19937 random(7);
    for (int i = 0; i < 60; ++i) {
      const std::uint64_t start = random() % report.size();
      const std::uint64_t end = start + random() % (report.size() - start + 1);
      ASSERT_EQ(copied(store, start, end), report.substr(start, end - start));
    }
  }
}

TEST(ReportStore, EmptyAndClearedHoldNothing) {
  ReportStore store = storeOf(warnings(5000));
  store.clear();
  EXPECT_EQ(store.size(), 0u);
  EXPECT_EQ(store.lineCount(), 0u);
  EXPECT_EQ(store.lineStart(0), 0u);
  EXPECT_EQ(copied(store, 0, 0), "");
  EXPECT_TRUE(store.isUtf8());
  store.append("again\n", 6);
  EXPECT_EQ(copied(store, 0, 6), "again\n");
  EXPECT_EQ(store.lineCount(), 1u);
}

// The point of the store: a report of repeated warnings takes a small part
// of its size, and bytes that do not repeat take little more than theirs.
TEST(ReportStore, KeepsARepeatingReportInAFewBytesALine) {
  const std::string report = warnings(200000);
  EXPECT_LT(storeOf(report).keptBytes(), report.size() / 10);
  const std::string random = noise(10 * ReportStore::kPieceSize, 2);
  EXPECT_LT(storeOf(random).keptBytes(), random.size() + random.size() / 50);
}

// The store judges its report whole, however it was written in pieces: a
// character cut between two appends is still one character.
TEST(ReportStore, TellsUtf8OfTheWholeReport) {
  EXPECT_TRUE(storeOf("caf\xC3\xA9 \xF0\x9F\x98\x80", 1).isUtf8());
  EXPECT_FALSE(storeOf("\xE2\x9C"
                       "a",
                       1)
                   .isUtf8());
  EXPECT_FALSE(storeOf("\xA9 Windows-1252").isUtf8());
}

}  // namespace
