/* Preloaded into the checker by the tests: changes a file at the moment the
 * checker goes back to its start, as an editor that saves or a sync tool
 * that rewrites the file while it is being checked would.
 *
 *   CHANGE_ON_REWIND  the file, by the absolute path its descriptor has
 *   CHANGE_HOW        append    a line at its end
 *                     truncate  to half its size
 *                     rewrite   its first byte, the size kept
 *                     quietly   its first byte through a shared mapping,
 *                               which on tmpfs may leave its times as they
 *                               were
 *
 * Only the first rewind of that file changes it; every seek is then done as
 * the system does it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

static int changed;

static int names_target(int fd, const char* target) {
  char link[64];
  char path[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 0) return 0;
  path[length] = '\0';
  return strcmp(path, target) == 0;
}

/* Through the mapping the byte is read before it is written: a page first
 * mapped for reading is then written without the file's times being set. */
static void flip_first_byte(const char* target, int mapped) {
  const int fd = open(target, O_RDWR);
  if (fd < 0) return;
  char byte;
  if (mapped) {
    char* bytes = mmap(NULL, 1, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (bytes != MAP_FAILED) {
      bytes[0] ^= 1;
      munmap(bytes, 1);
    }
  } else if (pread(fd, &byte, 1, 0) == 1) {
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
    flip_first_byte(target, strcmp(how, "quietly") == 0);
  }
}

static void maybe_change(int fd, off_t offset, int whence) {
  const char* target = getenv("CHANGE_ON_REWIND");
  const char* how = getenv("CHANGE_HOW");
  if (changed || offset != 0 || whence != SEEK_SET || target == NULL || how == NULL) return;
  if (!names_target(fd, target)) return;
  changed = 1;
  change(target, how);
}

off_t lseek(int fd, off_t offset, int whence) {
  static off_t (*next)(int, off_t, int);
  if (next == NULL) next = (off_t(*)(int, off_t, int))dlsym(RTLD_NEXT, "lseek");
  maybe_change(fd, offset, whence);
  return next(fd, offset, whence);
}

off64_t lseek64(int fd, off64_t offset, int whence) {
  static off64_t (*next)(int, off64_t, int);
  if (next == NULL) next = (off64_t(*)(int, off64_t, int))dlsym(RTLD_NEXT, "lseek64");
  maybe_change(fd, offset, whence);
  return next(fd, offset, whence);
}
