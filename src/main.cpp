/*
 * Prepares the process, then returns the command line's result as exit status.
 */
#include <cstdio>

#include "driver/command_line.h"
#include "driver/platform.h"

int main(int argc, char** argv) {
  prepareProcess();
  return runCommandLine(argc, argv, {stdin, stdout, stderr});
}
