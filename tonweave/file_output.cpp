/*
 * Writes a file by handing a filling callback to pc::replace_file, and turns a failure into a
 * translated message. The overload that takes bytes wraps them in such a callback and goes through
 * the other one, so both refuse a folder in the same way. can_write_file tries the place out
 * beforehand with a short-lived file, and same_file tells whether two outputs would land on one
 * regular file. Nothing is remembered between calls.
 */
#include "file_output.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/error_words.h"
#include "platform/file_write.h"
#include "platform/language.h"

namespace {

std::string failure(const std::string& path, int code) {
    return pc::fill(pc::tr("message", "cannot write %s: %s"), {path, pc::error_words(code)});
}

// stat follows links, so a link to a folder counts as one. A path that cannot be examined counts
// as no folder, and the later attempt to write gives the reason.
bool is_folder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file a path will be, written the one way: its folder's real path and
// its own name, once its links are followed.
std::string canonical_place(const std::string& path) {
    // Only the folder goes through realpath, since the file itself may not exist yet. A target
    // "x/y/a.wav" gives the folder "x/y", "/a.wav" gives "/" and a bare "a.wav" gives ".".
    const std::string target = pc::link_target(path);
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    char real[PATH_MAX];
    if (!realpath(folder.c_str(), real)) return target;
    return std::string(real) + "/" + (slash == std::string::npos ? target : target.substr(slash + 1));
}

}  // namespace

bool replace_file(const std::string& path, const std::function<bool(int fd)>& write, std::string& error) {
    if (is_folder(path)) {
        error = pc::fill(pc::tr("message", "cannot write %s: it is a folder"), {path});
        return false;
    }
    if (pc::replace_file(path, write, true)) return true;
    error = failure(path, errno);
    return false;
}

bool replace_file(const std::string& path, const std::string& bytes, std::string& error) {
    return replace_file(
        path, [&bytes](int fd) { return pc::write_all(fd, bytes.data(), bytes.size()); }, error);
}

bool can_write_file(const std::string& path, std::string& error) {
    if (is_folder(path)) {
        error = pc::fill(pc::tr("message", "cannot write %s: it is a folder"), {path});
        return false;
    }
    // A pipe or a device is written into, not replaced: nothing is made beside it.
    const std::string target = pc::link_target(path);
    struct stat info {};
    if (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return true;
    // The process number keeps two running programs apart, and O_EXCL refuses a file that is
    // already there instead of opening it.
    const std::string name = target + ".new-" + std::to_string(getpid()) + "-check";
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = failure(path, errno);
        return false;
    }
    const bool closed = close(fd) == 0;
    // Taken before unlink, which may change errno.
    const int code = errno;
    unlink(name.c_str());
    if (!closed) error = failure(path, code);
    return closed;
}

bool same_file(const std::string& first, const std::string& second) {
    // When both exist, device and inode decide, so two hard links to one file count as the same.
    // If either is missing, the places are compared by name.
    struct stat a {}, b {};
    // Written into a device (/dev/null, say), one output destroys nothing of another.
    if (stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0)
        return S_ISREG(a.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    return canonical_place(first) == canonical_place(second);
}
