#include "cli/input_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "support/temp_stream.h"

namespace {

std::string readToEnd(std::FILE* file) {
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

// A stream that is no regular file (it has no descriptor) is copied, up to
// the limit and no further, and a failed read is never taken for its end.
TEST(MakeRewindable, CopiesAStreamUpToTheLimit) {
  const std::string block(40000, 'b');  // more than one copying block
  struct Case {
    const char* note;
    std::string bytes;
    std::size_t limit;
    FailingStreamPlan plan;
    InputFault fault;
    int error;
  } cases[] = {
      {"empty", "", 100, {}, InputFault::None, 0},
      {"exactly the limit", std::string(100, 'x'), 100, {}, InputFault::None, 0},
      {"one byte more", std::string(101, 'x'), 100, {}, InputFault::TooLarge, 0},
      {"several blocks, exactly the limit", block, block.size(), {}, InputFault::None, 0},
      {"several blocks, one byte more", block, block.size() - 1, {}, InputFault::TooLarge, 0},
      {"a read that fails part-way", block, block.size(), {20000, false}, InputFault::CannotRead, EIO},
      {"a read that fails at once", block, block.size(), {0, false}, InputFault::CannotRead, EIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const OpenedInput input = makeRewindable(openFailingStream(c.bytes, c.plan), c.limit);
    EXPECT_EQ(input.fault, c.fault);
    EXPECT_EQ(input.error, c.error);
    if (c.fault != InputFault::None) {
      EXPECT_EQ(input.file, nullptr);
      continue;
    }
    ASSERT_NE(input.file, nullptr);
    EXPECT_EQ(readToEnd(input.file), c.bytes);
    ASSERT_EQ(std::fseek(input.file, 0, SEEK_SET), 0);
    EXPECT_EQ(readToEnd(input.file), c.bytes);
    std::fclose(input.file);
  }
}

TEST(MakeRewindable, KeepsARegularFileAsItIs) {
  TempStream file("cFamily = 5200\n");
  std::FILE* const handle = file.get();
  // The result is the same stream, so it is not closed here: TempStream owns it.
  const OpenedInput input = makeRewindable(handle);
  EXPECT_EQ(input.file, handle);
  EXPECT_EQ(input.fault, InputFault::None);
}

// The scratch copy goes where TMPDIR says; a folder that cannot hold it is
// an error with its reason, never an empty input.
TEST(MakeRewindable, ScratchCopyThatCannotBeMadeIsAFault) {
  const char* saved = std::getenv("TMPDIR");
  const std::string before = saved == nullptr ? "" : saved;
  setenv("TMPDIR", "/nonexistent/animal-check", 1);
  const OpenedInput input = makeRewindable(openFailingStream("v = 1\n", {}));
  if (saved == nullptr) {
    unsetenv("TMPDIR");
  } else {
    setenv("TMPDIR", before.c_str(), 1);
  }
  EXPECT_EQ(input.file, nullptr);
  EXPECT_EQ(input.fault, InputFault::CannotCopy);
  EXPECT_EQ(input.error, ENOENT);
}

TEST(OpenRewindableInput, MissingFileAndDirectoryCannotBeOpened) {
  for (const char* path : {"/nonexistent/bear.uca", "/"}) {
    SCOPED_TRACE(path);
    const OpenedInput input = openRewindableInput(path);
    EXPECT_EQ(input.file, nullptr);
    EXPECT_EQ(input.fault, InputFault::CannotOpen);
  }
}

}  // namespace
