// What the program does when its console window is its own and closes with
// it: started by dropping files onto the .exe, or by a double click.
#pragma once

#include <cstdio>

// Explorer hands over dropped files in an order of its own: with two
// arguments, when only the second names a .uca or .ai file (in any case),
// the two change places so that the animal file comes first.
void putAnimalFileFirst(int argc, char** argv);

// Asks to press Enter on out and waits for a line (or the end) on in, so the
// report stays readable until the user has read it.
void waitForEnter(std::FILE* in, std::FILE* out);
