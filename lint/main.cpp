/*
 * Settles the standard descriptors before anything else, and runs the linter only when output was
 * open.
 */
#include <cstdio>

#include "io/platform.h"
#include "lint/lint_run.h"
#include "lint/standard_descriptors.h"

int main(int argc, char** argv) {
  const bool outputClosed = openClosedStandardDescriptors();
  prepareProcess();
  if (outputClosed) return refuseClosedOutput(stderr);
  return runLint(argc, argv, StandardStreams{stdin, stdout, stderr});
}
