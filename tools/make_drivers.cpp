// make_drivers - writes tonweave's driver files CGA.BGI, EGAVGA.BGI and
// HERC.BGI into the folder given as the only argument.  The format is
// platform/graphics_driver.h's.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/graphics_driver.h"
#include "platform/raster.h"

namespace {

// One output file: main writes one for each row of the table below, so a new driver file needs
// only a new row.
struct DriverFile {
    const char* name;
    // The same raster mode may stand under several drivers, as MODE_CGA_HI does under DRIVER_CGA
    // and DRIVER_MCGA.
    std::vector<pc::DriverMode> modes;
};

// driver, mode, raster mode, colours, width, height
const DriverFile driver_files[] = {
    {"CGA.BGI",
     {{pc::DRIVER_CGA, 4, pc::MODE_CGA_HI, 2, 640, 200},
      {pc::DRIVER_MCGA, 4, pc::MODE_CGA_HI, 2, 640, 200},
      {pc::DRIVER_MCGA, 5, pc::MODE_MCGA_HI, 2, 640, 480}}},
    {"EGAVGA.BGI",
     {{pc::DRIVER_EGA, 1, pc::MODE_EGA_HI, 16, 640, 350},
      {pc::DRIVER_VGA, 1, pc::MODE_EGA_HI, 16, 640, 350},
      {pc::DRIVER_VGA, 2, pc::MODE_VGA_HI, 16, 640, 480},
      {pc::DRIVER_8514, 1, pc::MODE_8514_HI, 16, 1024, 768}}},
    {"HERC.BGI", {{pc::DRIVER_HERCULES, 0, pc::MODE_HERCULES, 2, 720, 348}}},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_drivers FOLDER\n");
        return 2;
    }
    for (const DriverFile& file : driver_files) {
        std::string path = std::string(argv[1]) + "/" + file.name;
        std::vector<uint8_t> bytes = pc::encode_driver_file(file.modes);
        // Binary mode keeps a byte of value 10 from becoming two on Windows; an older file of the
        // same name is replaced.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open, as when the folder does not exist, also shows here, since write does
        // nothing on a failed stream. Files from earlier rows stay in the folder.
        if (!out) {
            std::fprintf(stderr, "make_drivers: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
