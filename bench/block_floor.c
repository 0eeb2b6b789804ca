/* The block floor: the least a two-pass checker can do with the file.
 *
 * Usage: block_floor PATH
 *
 * It reads the file twice in 64 KiB blocks with fread and counts the line
 * feeds with memchr, and writes nothing. Any checker must at least find
 * every line end on both readings; this is the cheapest plain way to. */
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s PATH\n", argv[0]);
    return 2;
  }
  FILE* file = fopen(argv[1], "r");
  if (file == NULL) {
    perror(argv[1]);
    return 1;
  }
  static char block[64 * 1024];
  /* Counting the line feeds keeps the searches from looking like dead code. */
  unsigned long lines = 0;
  for (int reading = 0; reading < 2; ++reading) {
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0) {
      const char* at = block;
      const char* const end = block + got;
      while ((at = memchr(at, '\n', (size_t)(end - at))) != NULL) {
        ++lines;
        ++at;
      }
    }
    rewind(file);
  }
  fclose(file);
  return lines == 0 ? 3 : 0;
}
