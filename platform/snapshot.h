// snapshot - indexed-colour PNG pictures of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Writes pixels (palette indices) with the given palette (0xRRGGBB entries)
// into the open file `fd`, or as the file `path`, which is replaced whole
// (see replace_file).  On failure errno says why (EINVAL for a picture that
// cannot be written).
bool write_indexed_png(int fd, const uint8_t* pixels, int width, int height, const uint32_t* palette,
                       int colours);
bool write_indexed_png(const std::string& path, const uint8_t* pixels, int width, int height,
                       const uint32_t* palette, int colours);

// Empty: off.  A missing folder is made; false when there is none and it
// cannot be made.
bool set_snapshot_folder(const std::string& folder);
// Writes the next NNNN.png (and NNNN.txt for a text screen) when snapshots
// are on; called just before each wait for a key with none waiting.  The
// first file that cannot be written is reported and ends the snapshots
// (see run_status).
void take_snapshot();

}  // namespace pc
