#include "io/input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "io/platform.h"

namespace {

class ReadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/animal-check-input-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // A FIFO that a thread fills with bytes and then closes, read whole with limit.
  Input readFifo(const std::string& bytes, std::size_t limit) {
    const std::string path = dir_ + "/fifo";
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::thread writer([&] { std::ofstream(path, std::ios::binary) << bytes; });
    Input input = readInput(path.c_str(), limit);
    writer.join();
    unlink(path.c_str());
    return input;
  }

  std::string dir_;
};

// A regular file is read whole, whatever it holds and however long it is:
// past the first read's room, with NULs and without a last newline.
TEST_F(ReadInput, RegularFileIsReadWhole) {
  const std::string cases[] = {"", "cFamily = 5200\n", std::string("a\0b\r\nc", 6), std::string(200000, 'x') + "end"};
  for (const std::string& bytes : cases) {
    const Input input = readInput(file("bear.uca", bytes).c_str());
    EXPECT_EQ(input.fault, InputFault::None) << bytes.size() << " bytes";
    EXPECT_EQ(input.bytes.view(), bytes) << bytes.size() << " bytes";
  }
}

// Anything else is read up to the limit and no further, in pieces of any size.
TEST_F(ReadInput, StreamIsReadUpToTheLimit) {
  const std::string block(100000, 'b');  // more than the first read's room
  struct Case {
    const char* note;
    std::string bytes;
    std::size_t limit;
    InputFault fault;
  } cases[] = {
      {"empty", "", 100, InputFault::None},
      {"exactly the limit", std::string(100, 'x'), 100, InputFault::None},
      {"one byte more", std::string(101, 'x'), 100, InputFault::TooLarge},
      {"past the first room, exactly the limit", block, block.size(), InputFault::None},
      {"past the first room, one byte more", block, block.size() - 1, InputFault::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    const Input input = readFifo(c.bytes, c.limit);
    EXPECT_EQ(input.fault, c.fault);
    EXPECT_EQ(input.bytes.view(), c.fault == InputFault::None ? c.bytes : "");
  }
}

// What cannot be opened says why; a folder is refused rather than read as an
// empty file, and a read that fails is never taken for the end of the file.
TEST_F(ReadInput, FaultsKeepTheirReason) {
  struct Case {
    std::string path;
    InputFault fault;
    int error;
  } cases[] = {
      {dir_ + "/missing.uca", InputFault::CannotOpen, ENOENT},
      {dir_, InputFault::CannotOpen, EISDIR},
      {"/proc/self/mem", InputFault::CannotRead, EIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Input input = readInput(c.path.c_str());
    EXPECT_EQ(input.fault, c.fault);
    EXPECT_EQ(input.error, c.error);
    EXPECT_EQ(input.bytes.view(), "");
  }
}

TEST(InputFaultWords, NameThePathAndTheReason) {
  const auto say = [](InputFault fault, int error) {
    const InputFaultWords words = describeInputFault(fault, error);
    return std::string(words.lead) + "PATH" + words.tail + (words.reason ? std::string(": ") + words.reason : "");
  };
  EXPECT_EQ(say(InputFault::CannotRead, EIO), "could not read PATH: Input/output error");
  EXPECT_EQ(say(InputFault::TooLarge, 0),
            "PATH is longer than 64 MiB, the limit for an input that is not a regular file");
  EXPECT_EQ(say(InputFault::Changed, 0), "PATH changed while it was being read");
}

}  // namespace

namespace {

class ReplaceFile : public ReadInput {};

// The new bytes take the old file's place with its permissions, through a
// link to it, and leave nothing else in the folder; where the new file
// cannot be made, the old one stays as it was.
TEST_F(ReplaceFile, WritesANewFileInTheOldOnesPlace) {
  const std::string path = file("bear.uca", "cFamily = 5200\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(symlink(path.c_str(), (dir_ + "/link.uca").c_str()), 0);
  ASSERT_TRUE(replaceFile((dir_ + "/link.uca").c_str(), "cFamily = 5300\n"));
  EXPECT_EQ(readInput(path.c_str()).bytes.view(), "cFamily = 5300\n");
  struct stat status {};
  ASSERT_EQ(lstat((dir_ + "/link.uca").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(std::system(("test $(ls -A '" + dir_ + "' | wc -l) -eq 2").c_str()), 0);
  // A folder without write permission stops all but root.
  if (geteuid() == 0) return;
  ASSERT_EQ(chmod(dir_.c_str(), 0500), 0);
  errno = 0;
  EXPECT_FALSE(replaceFile(path.c_str(), "v = 1\n"));
  EXPECT_EQ(errno, EACCES);
  ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
  EXPECT_EQ(readInput(path.c_str()).bytes.view(), "cFamily = 5300\n");
}

}  // namespace
