/* write_shim - a library the fault tests preload into the programs (and
 * the course shell) to make the file system misbehave.  It stands in front
 * of every call that changes a file: an open for writing, write, pwrite,
 * fsync, fdatasync, fchmod, ftruncate, the close of a file opened for
 * writing, and rename.  Only calls on files under WRITE_SHIM_UNDER count.
 *
 *   WRITE_SHIM_UNDER=DIR     the folder whose files are watched
 *   WRITE_SHIM_COUNTER=FILE  where the number of watched calls is left
 *   WRITE_SHIM_SHARED=1      numbers the calls across all the processes
 *                            that share the counter (the course shell and
 *                            the programs it starts), not in each one
 *   WRITE_SHIM_FAIL=N        the Nth watched call fails ...
 *   WRITE_SHIM_ERRNO=E       ... with errno E (default EIO)
 *   WRITE_SHIM_SHORT=1       write and pwrite take one byte at a time,
 *                            as some network and FUSE file systems do
 *   WRITE_SHIM_LOG=FILE      a line for each watched call: its number,
 *                            what it is, and the file(s)
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#define MAX_FDS 1024

static char *fd_paths[MAX_FDS];   /* watched files open in this process */
static char fd_writes[MAX_FDS];   /* opened for writing */

static const char *setting(const char *name) {
    const char *value = getenv(name);
    return value && *value ? value : NULL;
}

static int watched(const char *path) {
    const char *under = setting("WRITE_SHIM_UNDER");
    return path && under && strncmp(path, under, strlen(under)) == 0;
}

/* The absolute path of `path` taken from the current folder. */
static char *absolute(int dirfd, const char *path) {
    char *full = NULL;
    if (path[0] == '/') return strdup(path);
    char base[4096];
    if (dirfd == AT_FDCWD) {
        if (!getcwd(base, sizeof base)) return NULL;
    } else if (dirfd >= 0 && dirfd < MAX_FDS && fd_paths[dirfd]) {
        snprintf(base, sizeof base, "%s", fd_paths[dirfd]);
    } else {
        return NULL;
    }
    if (asprintf(&full, "%s/%s", base, path) < 0) return NULL;
    return full;
}

static long calls;   /* watched calls of this process */

/* The number of this watched call: in this process, or with
 * WRITE_SHIM_SHARED among all the processes that share the counter. */
static long next_call(void) {
    const char *counter = setting("WRITE_SHIM_COUNTER");
    if (!counter || !setting("WRITE_SHIM_SHARED")) return ++calls;
    int fd = (int)syscall(SYS_open, counter, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    syscall(SYS_flock, fd, LOCK_EX);
    char text[32] = {0};
    syscall(SYS_pread64, fd, text, sizeof text - 1, 0);
    long number = atol(text) + 1;
    int length = snprintf(text, sizeof text, "%ld\n", number);
    syscall(SYS_pwrite64, fd, text, length, 0);
    syscall(SYS_close, fd);
    return number;
}

/* A process of its own count leaves it in the counter when it ends. */
__attribute__((destructor)) static void leave_count(void) {
    const char *counter = setting("WRITE_SHIM_COUNTER");
    if (!counter || setting("WRITE_SHIM_SHARED") || !calls) return;
    char text[32];
    int length = snprintf(text, sizeof text, "%ld\n", calls);
    int fd = (int)syscall(SYS_open, counter, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    syscall(SYS_write, fd, text, length);
    syscall(SYS_close, fd);
}

/* Counts and logs a watched call; nonzero (errno set) when it is to fail. */
static int fault(const char *what, const char *path, const char *other) {
    int saved = errno;
    long number = next_call();
    const char *log = setting("WRITE_SHIM_LOG");
    if (log) {
        char line[8192];
        int length = snprintf(line, sizeof line, "%ld %s %s%s%s\n", number, what, path, other ? " " : "",
                              other ? other : "");
        int fd = (int)syscall(SYS_open, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            syscall(SYS_write, fd, line, length < (int)sizeof line ? length : (int)sizeof line - 1);
            syscall(SYS_close, fd);
        }
    }
    const char *fail = setting("WRITE_SHIM_FAIL");
    if (fail && number == atol(fail)) {
        const char *code = setting("WRITE_SHIM_ERRNO");
        errno = code ? atoi(code) : EIO;
        return 1;
    }
    errno = saved;
    return 0;
}

static const char *fd_path(int fd) { return fd >= 0 && fd < MAX_FDS ? fd_paths[fd] : NULL; }

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

static int opened(int dirfd, const char *path, int flags, mode_t mode,
                  int (*real)(int, const char *, int, ...)) {
    char *full = absolute(dirfd, path);
    int writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (full && watched(full) && writing && fault("open", full, NULL)) {
        free(full);
        return -1;
    }
    int fd = real(dirfd, path, flags, mode);
    if (fd >= 0 && fd < MAX_FDS && full && watched(full)) {
        free(fd_paths[fd]);
        fd_paths[fd] = full;
        fd_writes[fd] = (char)writing;
        return fd;
    }
    free(full);
    return fd;
}

static mode_t mode_of(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

int openat(int dirfd, const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return opened(dirfd, path, flags, mode, NEXT(openat));
}

int openat64(int dirfd, const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return opened(dirfd, path, flags, mode, NEXT(openat));
}

int open(const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return opened(AT_FDCWD, path, flags, mode, NEXT(openat));
}

int open64(const char *path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = mode_of(flags, args);
    va_end(args);
    return opened(AT_FDCWD, path, flags, mode, NEXT(openat));
}

int __open_2(const char *path, int flags) { return opened(AT_FDCWD, path, flags, 0, NEXT(openat)); }
int __open64_2(const char *path, int flags) { return opened(AT_FDCWD, path, flags, 0, NEXT(openat)); }
int __openat_2(int dirfd, const char *path, int flags) { return opened(dirfd, path, flags, 0, NEXT(openat)); }

int creat(const char *path, mode_t mode) {
    return opened(AT_FDCWD, path, O_WRONLY | O_CREAT | O_TRUNC, mode, NEXT(openat));
}

static size_t shortened(size_t count) { return setting("WRITE_SHIM_SHORT") && count > 1 ? 1 : count; }

ssize_t write(int fd, const void *data, size_t count) {
    if (fd_path(fd)) {
        if (fault("write", fd_path(fd), NULL)) return -1;
        count = shortened(count);
    }
    return NEXT(write)(fd, data, count);
}

ssize_t pwrite(int fd, const void *data, size_t count, off_t offset) {
    if (fd_path(fd)) {
        if (fault("pwrite", fd_path(fd), NULL)) return -1;
        count = shortened(count);
    }
    return NEXT(pwrite)(fd, data, count, offset);
}

ssize_t pwrite64(int fd, const void *data, size_t count, off_t offset) { return pwrite(fd, data, count, offset); }

#define FD_CALL(name, call, ...)                                          \
    do {                                                                  \
        if (fd_path(fd) && fault(name, fd_path(fd), NULL)) return -1;     \
        return NEXT(call)(fd, ##__VA_ARGS__);                             \
    } while (0)

int fsync(int fd) { FD_CALL("fsync", fsync); }
int fdatasync(int fd) { FD_CALL("fdatasync", fdatasync); }
int fchmod(int fd, mode_t mode) { FD_CALL("fchmod", fchmod, mode); }
int ftruncate(int fd, off_t length) { FD_CALL("ftruncate", ftruncate, length); }
int ftruncate64(int fd, off_t length) { return ftruncate(fd, length); }

int close(int fd) {
    const char *path = fd_path(fd);
    int failed = path && fd_writes[fd] && fault("close", path, NULL);
    if (path) {
        free(fd_paths[fd]);
        fd_paths[fd] = NULL;
        fd_writes[fd] = 0;
    }
    int result = NEXT(close)(fd);
    /* A close that fails has still closed the file, as on Linux. */
    if (failed) return -1;
    return result;
}

static int renamed(int from_dir, const char *from, int to_dir, const char *to, unsigned flags) {
    char *full_from = absolute(from_dir, from), *full_to = absolute(to_dir, to);
    int failed = full_from && full_to && (watched(full_from) || watched(full_to)) &&
                 fault("rename", full_from, full_to);
    free(full_from);
    free(full_to);
    if (failed) return -1;
    return (int)syscall(SYS_renameat2, from_dir, from, to_dir, to, flags);
}

int rename(const char *from, const char *to) { return renamed(AT_FDCWD, from, AT_FDCWD, to, 0); }
int renameat(int from_dir, const char *from, int to_dir, const char *to) {
    return renamed(from_dir, from, to_dir, to, 0);
}
int renameat2(int from_dir, const char *from, int to_dir, const char *to, unsigned flags) {
    return renamed(from_dir, from, to_dir, to, flags);
}
