#include "small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace pc {

FileResult open_regular_file(const std::string& path, int flags, int& fd, int& error) {
    error = 0;
    fd = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        if (error == ENOENT || error == ENOTDIR) return FileResult::missing;
        // A folder opened for writing, a socket.
        if (error == EISDIR || error == ENXIO) return FileResult::not_regular;
        return FileResult::failed;
    }
    struct stat info {};
    FileResult result = FileResult::ok;
    if (fstat(fd, &info) != 0) {
        error = errno;
        result = FileResult::failed;
    } else if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : 0;
        result = FileResult::not_regular;
    }
    if (result != FileResult::ok) {
        close(fd);
        fd = -1;
    }
    return result;
}

namespace {

// Into a vector of bytes or a string, read once into its own storage.
template <typename Bytes>
FileResult read_into(const std::string& path, size_t limit, Bytes& bytes, int& error) {
    bytes.clear();
    int fd = -1;
    FileResult opened = open_regular_file(path, O_RDONLY, fd, error);
    if (opened != FileResult::ok) return opened;
    // One byte more than the limit tells a file that is too long; room for
    // the file as it is now and that byte, so that nothing is copied.
    struct stat info {};
    const size_t expected = fstat(fd, &info) == 0 ? static_cast<size_t>(info.st_size) : limit;
    bytes.resize(std::min(expected, limit) + 1);
    size_t got = 0;
    FileResult result = FileResult::ok;
    while (got < limit + 1) {
        if (got == bytes.size()) bytes.resize(limit + 1);   // the file grew while it was read
        ssize_t count = read(fd, bytes.data() + got, bytes.size() - got);
        if (count > 0) {
            got += static_cast<size_t>(count);
        } else if (count == 0) {
            break;
        } else {
            // EINTR too: only the quit signals interrupt, and the program ends next.
            error = errno;
            result = FileResult::failed;
            break;
        }
    }
    close(fd);
    if (result == FileResult::ok && got > limit) result = FileResult::too_long;
    bytes.resize(result == FileResult::ok ? got : 0);
    return result;
}

}  // namespace

FileResult read_small_file(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, int& error) {
    return read_into(path, limit, bytes, error);
}

FileResult read_small_file(const std::string& path, size_t limit, std::string& bytes, int& error) {
    return read_into(path, limit, bytes, error);
}

}  // namespace pc
