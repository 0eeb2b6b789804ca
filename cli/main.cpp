#include <cstdio>

#include "cli/command_line.h"
#include "cli/own_console.h"
#include "io/platform.h"

int main(int argc, char** argv) {
  prepareProcess();
  const StandardStreams streams{stdin, stdout, stderr};
  if (!ownsConsoleWindow()) return runCommandLine(argc, argv, streams);
  // Started from Explorer: the window closes when the program ends, so it
  // waits until the report has been read.
  putAnimalFileFirst(argc, argv);
  const int status = runCommandLine(argc, argv, streams);
  waitForEnter(streams.in, streams.out);
  return status;
}
