#include <cstdio>

#include "io/platform.h"
#include "lint/lint_run.h"

int main(int argc, char** argv) {
  prepareProcess();
  return runLint(argc, argv, StandardStreams{stdin, stdout, stderr});
}
