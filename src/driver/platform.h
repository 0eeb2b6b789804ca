// What the operating system needs before the checker writes anything.
#pragma once

// Makes write failures visible as errors the checker can report.
void prepareProcess();
