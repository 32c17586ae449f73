#include "runner/progress_cell.h"

#include <unistd.h>

#include <cstdio>

namespace {

struct File {
    std::FILE* handle;
    File(const std::string& path, const char* mode) : handle(std::fopen(path.c_str(), mode)) {}
    ~File() {
        if (handle) std::fclose(handle);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

// Positions the file at the cell when both of its bytes lie inside the file.
bool seek_cell(std::FILE* file, uint32_t address) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file);
    if (size < 0 || static_cast<unsigned long>(size) < static_cast<unsigned long>(address) + 2u) return false;
    return std::fseek(file, static_cast<long>(address), SEEK_SET) == 0;
}

}  // namespace

bool read_progress_cell(const std::string& path, uint32_t address, int16_t& value) {
    File file(path, "rb");
    unsigned char bytes[2] = {0, 0};
    if (!file.handle || !seek_cell(file.handle, address) || std::fread(bytes, 1, 2, file.handle) != 2)
        return false;
    value = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
    return true;
}

bool write_progress_cell(const std::string& path, uint32_t address, int16_t value) {
    File file(path, "r+b");
    const uint16_t word = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(word & 0xFF), static_cast<unsigned char>(word >> 8)};
    if (!file.handle || !seek_cell(file.handle, address) || std::fwrite(bytes, 1, 2, file.handle) != 2)
        return false;
    return std::fflush(file.handle) == 0 && fsync(fileno(file.handle)) == 0;
}
