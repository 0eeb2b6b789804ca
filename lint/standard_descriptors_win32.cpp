#include "lint/standard_descriptors.h"

// On Windows a stream the program was started without stays without a
// descriptor (-2), which no file opened later takes, and writes to it fail
// as any failed write is told; nothing needs opening.
bool openClosedStandardDescriptors() { return false; }
