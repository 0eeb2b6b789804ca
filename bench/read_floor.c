/* The reading floor: the least any checker of an animal file must do.
 *
 * Usage: read_floor PATH
 *
 * It opens the file and reads it twice, line by line, with the same 200-byte
 * buffer and the same fgets the checker uses, and writes nothing. The time
 * it takes is what the checker's own work is measured against. */
#include <stdio.h>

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
  char line[200];
  /* Counting the pieces keeps the reads from looking like dead code. */
  unsigned long pieces = 0;
  while (fgets(line, sizeof line, file) != NULL) ++pieces;
  rewind(file);
  while (fgets(line, sizeof line, file) != NULL) ++pieces;
  fclose(file);
  return pieces == 0 ? 3 : 0;
}
