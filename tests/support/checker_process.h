// Running the built checker as a user would: from bash, in a scratch folder
// of its own, so tests can shape the process's surroundings (file
// size limits, pipes, FIFOs) where the faults lie.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

class CheckerProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/animal-check-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

  // Runs a bash script with $EXE naming the built checker and $D the scratch
  // folder, from inside that folder; returns its exit status.
  int bash(const std::string& script) {
    const std::string path = dir_ + "/script.sh";
    std::ofstream(path, std::ios::binary) << "export EXE='" << ANIMAL_CHECK_EXE << "'\n"
                                          << "export D='" << dir_ << "'\ncd \"$D\"\n"
                                          << script << "\n";
    const int raw = std::system(("bash '" + path + "'").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  static std::string slurp(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  static void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string dir_;
};
