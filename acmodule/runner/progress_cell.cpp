#include "runner/progress_cell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_write.h"
#include "platform/small_file.h"

namespace {

// The memory, open when it is a regular file that holds both bytes of the
// cell: a folder, a pipe or a device is refused before anything waits on it.
int open_cell(const std::string& path, uint32_t address, int flags) {
    int fd = -1, error = 0;
    if (pc::open_regular_file(path, flags, fd, error) != pc::FileResult::ok) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || static_cast<unsigned long long>(info.st_size) < address + 2ull) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool read_progress_cell(const std::string& path, uint32_t address, int16_t& value) {
    const int fd = open_cell(path, address, O_RDONLY);
    if (fd < 0) return false;
    unsigned char bytes[2] = {0, 0};
    const bool read_both = pread(fd, bytes, 2, static_cast<off_t>(address)) == 2;
    close(fd);
    if (!read_both) return false;
    value = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
    return true;
}

// The two bytes are written until both are out and then flushed to the
// disk.  Should that fail half way, the word it held is put back: a cell
// with one byte of each would name a page that never was.
bool write_progress_cell(const std::string& path, uint32_t address, int16_t value) {
    const int fd = open_cell(path, address, O_RDWR);
    if (fd < 0) return false;
    const off_t at = static_cast<off_t>(address);
    unsigned char old[2] = {0, 0};
    if (pread(fd, old, 2, at) != 2) {
        close(fd);
        return false;
    }
    const uint16_t word = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8)};
    const bool written = pc::write_all_at(fd, bytes, 2, at) && fsync(fd) == 0;
    if (!written) (void)!pc::write_all_at(fd, old, 2, at);
    return close(fd) == 0 && written;
}
