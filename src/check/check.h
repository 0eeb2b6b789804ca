// The check, as every front end runs it: the bytes of an animal file and of
// its description in; the report, the findings and the exhibit out, to a
// sink the caller gives.
//
// The command line, the linter, the page, the tests and the fuzzer all call
// this one function, so they exercise exactly the same sequence. The run
// keeps its record on its own stack, allocates nothing and keeps nothing
// once it returns; it names no file, stream or platform.
#pragma once

#include <string_view>

#include "findings/check_sink.h"

// The files a run reads, as views into memory the caller owns and keeps
// for the run. The description may be absent, which is not the same as
// empty: an absent one prints the heading alone.
struct CheckInputs {
  std::string_view animal;
  std::string_view description;
  bool hasDescription = false;
};

// Prints the empty line, runs both passes with their findings, the
// description and the summary, to sink. When the sink wants findings, they
// are told as they are made, then the near-misses, read from the animal
// file once more; the report stays the same.
void runCheck(const CheckInputs& inputs, CheckSink& sink);
