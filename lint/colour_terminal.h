// Whether the colour sequences compilers print will show as colour.
#pragma once

#include <cstdio>

// True when stream is a terminal that shows them: on POSIX unless TERM is
// unset or "dumb"; on Windows a console, which is asked to read them (the
// consoles of Windows 10 and later do when asked).
bool terminalShowsColour(std::FILE* stream);
