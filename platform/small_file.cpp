#include "small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

FileResult read_small_file(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, int& error) {
    bytes.clear();
    int fd = -1;
    FileResult opened = open_regular_file(path, O_RDONLY, fd, error);
    if (opened != FileResult::ok) return opened;
    // One byte more than the limit tells a file that is too long.
    bytes.resize(limit + 1);
    size_t got = 0;
    FileResult result = FileResult::ok;
    while (got < bytes.size()) {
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

std::string file_problem(FileResult result, int error, size_t limit) {
    switch (result) {
    case FileResult::ok: return "";
    case FileResult::missing: return "there is no such file";
    case FileResult::not_regular: return error == EISDIR ? "it is a folder" : "it is not a regular file";
    case FileResult::too_long: return "it is longer than " + std::to_string(limit) + " bytes";
    case FileResult::failed: break;
    }
    return std::strerror(error);
}

}  // namespace pc
