#include <cstdio>

#include "cli/command_line.h"
#include "cli/platform.h"

int main(int argc, char** argv) {
  prepareProcess();
  return runCommandLine(argc, argv, {stdin, stdout, stderr});
}
