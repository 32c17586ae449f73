#include "file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string failure(const std::string& path, int code) { return "cannot write " + path + ": " + std::strerror(code); }

bool is_folder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A new, empty file beside `path` that no one else uses; "" when none can
// be made (errno says why).  Made with the usual permissions, as the file
// itself would be.
std::string make_temporary(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int handle = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (handle >= 0) {
            close(handle);
            return name;
        }
        if (errno != EEXIST) return "";
    }
    return "";
}

bool flush_to_disk(const std::string& name) {
    const int handle = open(name.c_str(), O_RDONLY);
    if (handle < 0) return false;
    const bool flushed = fsync(handle) == 0;
    close(handle);
    return flushed;
}

// The temporary file for writing `path`, or "" with `error` set.
std::string start_writing(const std::string& path, std::string& error) {
    if (is_folder(path)) {
        error = "cannot write " + path + ": it is a folder";
        return "";
    }
    const std::string temporary = make_temporary(path);
    if (temporary.empty()) error = failure(path, errno);
    return temporary;
}

}  // namespace

bool replace_file(const std::string& path, const std::function<bool(const std::string&)>& write,
                  std::string& error) {
    const std::string temporary = start_writing(path, error);
    if (temporary.empty()) return false;
    errno = 0;
    if (!write(temporary) || !flush_to_disk(temporary)) {
        error = errno ? failure(path, errno) : "cannot write " + path;
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = failure(path, errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool replace_file(const std::string& path, const std::string& bytes, std::string& error) {
    return replace_file(
        path,
        [&bytes](const std::string& name) {
            std::FILE* file = std::fopen(name.c_str(), "wb");
            if (!file) return false;
            const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
            return std::fclose(file) == 0 && written;
        },
        error);
}

bool can_write_file(const std::string& path, std::string& error) {
    const std::string temporary = start_writing(path, error);
    if (temporary.empty()) return false;
    std::remove(temporary.c_str());
    return true;
}
