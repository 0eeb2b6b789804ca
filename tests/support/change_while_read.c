/* Preloaded into the checker by the tests: changes a file right after a
 * read of it, as an editor that saves or a sync tool that rewrites the file
 * while it is being read would.
 *
 *   CHANGE_WHILE_READ  the file, by the absolute path its descriptor has
 *   CHANGE_HOW         append    a line at its end
 *                      truncate  to half its size
 *                      rewrite   its first byte, the size kept
 *   CHANGE_ON_READ     which read of the file changes it, from 1 (the
 *                      default): 3 is the first read of a second reading
 *                      of a small file, which a first read and one that
 *                      finds its end read whole
 *
 * Only that read of the file changes it; every read is done as the system
 * does it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int reads;

static int names_target(int fd, const char* target) {
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 0) return 0;
  path[length] = '\0';
  return strcmp(path, target) == 0;
}

static void flip_first_byte(const char* target) {
  const int fd = open(target, O_RDWR);
  if (fd < 0) return;
  char byte;
  if (pread(fd, &byte, 1, 0) == 1) {
    byte ^= 1;
    if (pwrite(fd, &byte, 1, 0) != 1) { /* The test sees the file unchanged. */
    }
  }
  close(fd);
}

static void change(const char* target, const char* how) {
  struct stat status;
  if (stat(target, &status) != 0) return;
  if (strcmp(how, "append") == 0) {
    const int fd = open(target, O_WRONLY | O_APPEND);
    if (fd < 0) return;
    if (write(fd, "v = 1\n", 6) != 6) { /* The test sees the file unchanged. */
    }
    close(fd);
  } else if (strcmp(how, "truncate") == 0) {
    if (truncate(target, status.st_size / 2) != 0) { /* The test sees the file unchanged. */
    }
  } else {
    flip_first_byte(target);
  }
}

static void maybe_change(int fd) {
  const char* target = getenv("CHANGE_WHILE_READ");
  const char* how = getenv("CHANGE_HOW");
  const char* which = getenv("CHANGE_ON_READ");
  if (target == NULL || how == NULL || !names_target(fd, target)) return;
  if (++reads != (which == NULL ? 1 : atoi(which))) return;
  change(target, how);
}

ssize_t read(int fd, void* buffer, size_t size) {
  static ssize_t (*next)(int, void*, size_t);
  if (next == NULL) next = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  const ssize_t got = next(fd, buffer, size);
  maybe_change(fd);
  return got;
}
