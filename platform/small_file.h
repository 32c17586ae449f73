// small_file - opening and reading the small files the programs depend on
// (driver files, fonts, the progress cell, key scripts) so that no file can
// hang or flood them: only a regular file is kept open (a folder, a pipe or
// a device is refused before anything could block on it), and a read takes
// at most a limit.  A read that a quit signal interrupts fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

enum class FileResult : uint8_t {
    ok,
    missing,       // no such file
    not_regular,   // a folder, a pipe, a device
    too_long,      // longer than the limit
    failed,        // any other error (errno's value is kept)
};

// Opens `path` with `flags` (O_RDONLY or O_RDWR; never blocking on a pipe or
// device) and keeps it only when it is a regular file.  On ok `fd` is the
// open descriptor; otherwise it is -1 and `error` holds errno's value.
FileResult open_regular_file(const std::string& path, int flags, int& fd, int& error);
// Reads all of the regular file `path` when it holds at most `limit` bytes.
FileResult read_small_file(const std::string& path, size_t limit, std::vector<uint8_t>& bytes, int& error);
FileResult read_small_file(const std::string& path, size_t limit, std::string& bytes, int& error);

}  // namespace pc
