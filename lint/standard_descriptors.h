// The three standard descriptors, present whatever the program was started
// with.
#pragma once

// Opens each of standard input, output and error that the program was
// started without on the null device, as careful tools do: otherwise the
// first file the program opens takes that number, and what is written to
// the stream lands in the file (a report in a scratch file, taken for
// success). True when standard output was closed: nothing written to it can
// reach a reader.
bool openClosedStandardDescriptors();
