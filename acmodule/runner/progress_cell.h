// The progress cell: a little-endian 16-bit word of the course shell's
// memory, which is the file PROGRESS.CEL, at byte segment x 16 + offset.
#pragma once

#include <cstdint>
#include <string>

constexpr const char* PROGRESS_CELL_FILE = "PROGRESS.CEL";

// False when the file is missing, is no regular file, or the word lies past
// its end.
bool read_progress_cell(const std::string& path, uint32_t address, int16_t& value);
// Written in place and flushed; the file is never created or made longer.
bool write_progress_cell(const std::string& path, uint32_t address, int16_t value);
