#include "driver/platform.h"

// Windows reports a closed pipe as a failed write already.
void prepareProcess() {}
