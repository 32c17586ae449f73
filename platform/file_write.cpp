#include "file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "keyboard.h"

namespace pc {
namespace {

// How many links are followed before a chain is taken for a loop.
constexpr int MAX_LINKS = 40;

bool carry_on(ssize_t count) { return count < 0 && errno == EINTR && !quit_signalled(); }

// A new file beside `path` that no one else uses, open for writing; -1
// when none can be made (errno says why).  Made with the usual
// permissions, as the file itself would be.
int make_temporary(const std::string& path, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The folder's entry for a renamed file reaches the disk only with the folder.
bool flush_folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool flushed = fsync(fd) == 0;
    const int error = errno;
    close(fd);
    errno = error;
    return flushed;
}

bool write_into(const std::string& path, const std::function<bool(int fd)>& fill) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    errno = 0;
    bool written = fill(fd);
    int error = written ? 0 : errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    errno = error ? error : EIO;
    return written;
}

// Carries on past short writes and interruptions; an offset below 0 writes
// at the file's own position.
bool write_all_from(int fd, const void* data, size_t size, off_t offset) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t count = offset < 0 ? write(fd, bytes, size) : pwrite(fd, bytes, size, offset);
        if (count < 0 && carry_on(count)) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes += count;
        size -= static_cast<size_t>(count);
        if (offset >= 0) offset += count;
    }
    return true;
}

}  // namespace

bool write_all(int fd, const void* data, size_t size) { return write_all_from(fd, data, size, -1); }

bool write_all_at(int fd, const void* data, size_t size, off_t offset) {
    return write_all_from(fd, data, size, offset);
}

std::string link_target(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < MAX_LINKS; ++hop) {
        char target[4096];
        const ssize_t length = readlink(at.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return at;
        std::string next(target, static_cast<size_t>(length));
        const size_t slash = at.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) next = at.substr(0, slash + 1) + next;
        at = next;
    }
    return at;
}

bool replace_file(const std::string& path, const std::function<bool(int fd)>& fill, bool durable) {
    const std::string target = link_target(path);
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) {
        errno = EISDIR;
        return false;
    }
    // A pipe or a device (/dev/null, say) is written into, never replaced.
    if (replacing && !S_ISREG(old.st_mode)) return write_into(target, fill);
    std::string temporary;
    const int fd = make_temporary(target, temporary);
    if (fd < 0) return false;
    errno = 0;
    bool written = (!replacing || fchmod(fd, old.st_mode & 07777) == 0) && fill(fd) && (!durable || fsync(fd) == 0);
    int error = written ? 0 : errno;
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(temporary.c_str());
        errno = error ? error : EIO;
        return false;
    }
    return !durable || flush_folder(target);
}

}  // namespace pc
