// graphics_driver - the graphics layer under tonweave: adapter detection,
// driver numbers and modes, driver files, result codes and their messages,
// line styles, the background colour and lines.  Pixels and the drawing
// colour are the raster module's own (pc::set_color, pc::set_pixel).
// Depends on: raster, small_file.
//
// Driver files.  CGA.BGI, EGAVGA.BGI and HERC.BGI are small adapter
// descriptions made by the build (tools/make_drivers).  Each lists the modes
// it drives; a mode that no file lists cannot be set.  Layout, all integers
// little-endian:
//
//   offset   size  field
//   0        4     magic "ADRV"
//   4        1     version, 1
//   5        1     number of mode rows N, 1 to 16
//   6        8 N   mode rows: driver number, mode number, video mode,
//                  colours (2 or 16), one byte each; then width and height,
//                  16 bits each, 1 to 2048
//   6 + 8 N  4     FNV-1a checksum (32 bits) of every byte before it
//
// A file of any other size, or failing any of these checks, is invalid; so
// is a driver file that is not a regular file or cannot be read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Adapter kinds, by the driver numbers the programs know them by.
constexpr int16_t DRIVER_DETECT = 0;
constexpr int16_t DRIVER_CGA = 1;
constexpr int16_t DRIVER_MCGA = 2;
constexpr int16_t DRIVER_EGA = 3;
constexpr int16_t DRIVER_8514 = 6;
constexpr int16_t DRIVER_HERCULES = 7;
constexpr int16_t DRIVER_VGA = 9;

// Result codes of init_graphics (graphics_error_message has them all).
constexpr int16_t GRAPHICS_OK = 0;
constexpr int16_t GRAPHICS_NOT_DETECTED = -2;
constexpr int16_t GRAPHICS_FILE_NOT_FOUND = -3;
constexpr int16_t GRAPHICS_INVALID_DRIVER = -4;
constexpr int16_t GRAPHICS_NO_LOAD_MEMORY = -5;
constexpr int16_t GRAPHICS_INVALID_MODE = -10;

// The adapter's kind and its highest-resolution mode; without an adapter the
// driver is GRAPHICS_NOT_DETECTED and the mode 0.
void detect_graphics(int16_t& driver, int16_t& mode);

// The folder searched for driver files after the one init_graphics is given
// (the programs pass their data folder, pc::data_folder).
void set_driver_folder(const std::string& folder);

// Reads the kind's driver file from `path` (empty: the current directory),
// then from the driver folder, and sets the mode.  DRIVER_DETECT detects
// first.  Codes -2 to -5 are also stored in `driver`; a negative `driver`
// always fails with GRAPHICS_NOT_DETECTED and is left as it is.  On success
// the line style is solid, the background 0 and the colour the highest.
int16_t init_graphics(int16_t& driver, int16_t& mode, const std::string& path);
// The message for a result code; the file named is the last one looked for.
std::string graphics_error_message(int16_t code);
// Back to the text mode active at start; nothing when graphics is not on.
void close_graphics();

enum class LineStyle : uint8_t { solid, dotted };
void set_line_style(LineStyle style);   // one pixel thick
// Pixels that show the background take the new colour.  Two-colour modes
// keep black: their only other colour is the ink.
void set_background_colour(int16_t colour);
// Both end points included, in the current colour and line style; the style's
// pattern starts afresh at the first point.
void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The driver file format.
struct DriverMode {
    int16_t driver = 0;
    int16_t mode = 0;
    int16_t video_mode = 0;   // the raster mode it sets
    int16_t colours = 0;
    int16_t width = 0;
    int16_t height = 0;
};
std::vector<uint8_t> encode_driver_file(const std::vector<DriverMode>& modes);
bool decode_driver_file(const std::vector<uint8_t>& bytes, std::vector<DriverMode>& modes);

}  // namespace pc
