/*
 * Turns a driver number and mode into a screen mode by way of a checksummed driver file, and keeps
 * the small state that lines and the background need. init_graphics picks a file name from
 * adapter_kinds, reads and decodes that file, finds the matching row, and compares the mode really
 * set with that row before it marks graphics as on. Success also resets the line pattern and
 * background, so both are chosen after init_graphics. The encoder and decoder share one set of
 * layout constants and have to change together.
 */
#include "graphics_driver.h"

#include <cstdio>

#include "language.h"
#include "raster.h"
#include "small_file.h"

namespace pc {
namespace {

// What detection finds on each adapter, and the file that drives the kind.
struct AdapterKind {
    Adapter adapter;
    int16_t driver;
    // Detection hands this out; init_graphics also takes other modes if the file lists them for
    // the driver.
    int16_t highest_mode;
    const char* file;
};

//  adapter             driver                 mode  file
constexpr AdapterKind adapter_kinds[] = {
    {Adapter::vga, DRIVER_VGA, 2, "EGAVGA.BGI"},
    {Adapter::ega, DRIVER_EGA, 1, "EGAVGA.BGI"},
    {Adapter::cga, DRIVER_CGA, 4, "CGA.BGI"},
    {Adapter::mcga, DRIVER_MCGA, 5, "CGA.BGI"},
    {Adapter::hercules, DRIVER_HERCULES, 0, "HERC.BGI"},
    {Adapter::other, DRIVER_8514, 1, "EGAVGA.BGI"},
};

struct Message {
    int16_t code;
    const char* text;
    bool names_file;   // followed by " (" file name ")"
};

// Codes -15 to -17 have no row, so graphics_error_message gives them its numbered text.
constexpr Message messages[] = {
    // TRANSLATORS: the graphics driver's messages, shown on tonweave's screen after "Graphics error: "; a driver's file name may follow in brackets.
    {-1, to_translate("screen", "(BGI) graphics not installed"), false},
    {-2, to_translate("screen", "Graphics hardware not detected"), false},
    {-3, to_translate("screen", "Device driver file not found"), true},
    {-4, to_translate("screen", "Invalid device driver file"), true},
    {-5, to_translate("screen", "Not enough memory to load driver"), false},
    {-6, to_translate("screen", "Out of memory in scan fill"), false},
    {-7, to_translate("screen", "Out of memory in flood fill"), false},
    {-8, to_translate("screen", "Font file not found"), true},
    {-9, to_translate("screen", "Not enough memory to load font"), false},
    {-10, to_translate("screen", "Invalid graphics mode for selected driver"), false},
    {-11, to_translate("screen", "Graphics error"), false},
    {-12, to_translate("screen", "Graphics I/O error"), false},
    {-13, to_translate("screen", "Invalid font file"), true},
    {-14, to_translate("screen", "Invalid font number"), false},
    {-18, to_translate("screen", "Invalid version"), false},
};

constexpr char MAGIC[4] = {'A', 'D', 'R', 'V'};
constexpr uint8_t VERSION = 1;
constexpr size_t MAX_ROWS = 16;
constexpr size_t HEADER_SIZE = 6;
constexpr size_t ROW_SIZE = 8;
constexpr size_t CHECKSUM_SIZE = 4;
constexpr int16_t MAX_SIDE = 2048;
// 6 + 16 * 8 + 4 = 138 bytes, the longest file the decoder can accept, and so the limit for
// reading.
constexpr size_t MAX_FILE_SIZE = HEADER_SIZE + MAX_ROWS * ROW_SIZE + CHECKSUM_SIZE;

constexpr uint16_t SOLID_PATTERN = 0xFFFF;
constexpr uint16_t DOTTED_PATTERN = 0xCCCC;   // two pixels on, two off

std::string driver_folder;
std::string last_file;   // the file the last message names
// Becomes true at the end of a successful init_graphics; a failed one leaves it as it was.
bool graphics_on = false;
uint16_t line_pattern = SOLID_PATTERN;
// The colour number that set_background_colour looks for on the screen when it next replaces the
// background.
uint8_t background = 0;

uint32_t fnv1a(const uint8_t* bytes, size_t count) {
    uint32_t hash = 2166136261u;
    // FNV-1a mixes in the byte before it multiplies, and the product wraps at 32 bits. Another
    // order or constant would make existing driver files fail their checksum.
    for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

// Gives a pointer into the constant table, or null for a number without a row, such as 5.
// DRIVER_DETECT has no row either, so detection has to replace it first.
const AdapterKind* kind_of_driver(int16_t driver) {
    for (const AdapterKind& kind : adapter_kinds)
        if (kind.driver == driver) return &kind;
    return nullptr;
}

FileResult read_driver_file(const std::string& path, std::vector<uint8_t>& bytes) {
    int error = 0;
    return read_small_file(path, MAX_FILE_SIZE, bytes, error);
}

// Lets a failure be returned and stored in one step. Since the stored code is negative, a caller
// that passes the same variable again gets GRAPHICS_NOT_DETECTED until it sets a driver number.
int16_t fail(int16_t code, int16_t& driver) {
    if (code <= GRAPHICS_NOT_DETECTED && code >= GRAPHICS_NO_LOAD_MEMORY) driver = code;
    return code;
}

}  // namespace

void detect_graphics(int16_t& driver, int16_t& mode) {
    for (const AdapterKind& kind : adapter_kinds) {
        if (kind.adapter == adapter()) {
            driver = kind.driver;
            mode = kind.highest_mode;
            return;
        }
    }
    // Reached when no row matches, as with Adapter::none; both outputs are written here too.
    driver = GRAPHICS_NOT_DETECTED;
    mode = 0;
}

void set_driver_folder(const std::string& folder) { driver_folder = folder; }

int16_t init_graphics(int16_t& driver, int16_t& mode, const std::string& path) {
    if (driver < 0) return GRAPHICS_NOT_DETECTED;
    if (driver == DRIVER_DETECT) {
        detect_graphics(driver, mode);
        if (driver < 0) return GRAPHICS_NOT_DETECTED;
    }
    const AdapterKind* kind = kind_of_driver(driver);
    if (!kind) return fail(GRAPHICS_NOT_DETECTED, driver);

    // Set before the search, so a message for a file that is not found can still name it.
    last_file = kind->file;
    std::vector<uint8_t> bytes;
    FileResult found = read_driver_file((path.empty() ? std::string(".") : path) + "/" + kind->file, bytes);
    // Only a file that is not there leads on to the driver folder. One that is found but damaged
    // ends the search.
    if (found == FileResult::missing && !driver_folder.empty())
        found = read_driver_file(driver_folder + "/" + kind->file, bytes);
    if (found == FileResult::missing) return fail(GRAPHICS_FILE_NOT_FOUND, driver);
    // A file that is there but cannot be read (a folder, a pipe, one far too
    // long) is as damaged as one that reads wrong.
    std::vector<DriverMode> modes;
    const DriverMode* chosen = nullptr;
    // Tells a file for other kinds from one that merely lacks the mode. With VGA listed for mode 2
    // only, driver 9 and mode 0 make this true but leave chosen null, which gives -10 and not -4.
    bool drives_kind = false;
    if (found == FileResult::ok && decode_driver_file(bytes, modes)) {
        for (const DriverMode& row : modes) {
            drives_kind = drives_kind || row.driver == driver;
            // The pointer refers into modes, which must not change while chosen is in use. If two
            // rows match, the later one wins.
            if (row.driver == driver && row.mode == mode) chosen = &row;
        }
    }
    // An unreadable or undecodable file skips the loop above, so this one test covers those as
    // well as a file for another kind.
    if (!drives_kind) return fail(GRAPHICS_INVALID_DRIVER, driver);
    // The driver number is kept here, so the caller can try another mode with it.
    if (!chosen) return GRAPHICS_INVALID_MODE;
    // The file may name a mode this adapter cannot show, or describe it wrongly.
    if (!set_video_mode(chosen->video_mode)) return fail(GRAPHICS_NOT_DETECTED, driver);
    const VideoConfig config = video_config();
    if (config.text || config.width != chosen->width || config.height != chosen->height ||
        config.colours != chosen->colours) {
        // The screen has already changed but graphics_on is not yet set by this call, so the mode
        // is put back here and not left to close_graphics.
        set_video_mode(MODE_RESTORE);
        return fail(GRAPHICS_INVALID_DRIVER, driver);
    }

    graphics_on = true;
    line_pattern = SOLID_PATTERN;
    background = 0;
    return GRAPHICS_OK;
}

std::string graphics_error_message(int16_t code) {
    if (code == GRAPHICS_OK) return "";
    for (const Message& message : messages) {
        if (message.code == code)
            return message.names_file ? std::string(tr("screen", message.text)) + " (" + last_file + ")"
                                      : tr("screen", message.text);
    }
    return fill(tr("screen", "Graphics error (%s)"), {std::to_string(code)});
}

void close_graphics() {
    if (!graphics_on) return;
    graphics_on = false;
    set_video_mode(MODE_RESTORE);
}

void set_line_style(LineStyle style) {
    line_pattern = style == LineStyle::dotted ? DOTTED_PATTERN : SOLID_PATTERN;
}

void set_background_colour(int16_t colour) {
    const VideoConfig config = video_config();
    if (config.text) return;
    // Four bits are kept for 16 colours, so 17 becomes 1 and -1 becomes 15.
    uint8_t next = config.colours == 2 ? 0 : static_cast<uint8_t>(colour & 15);
    for (int16_t y = 0; y < config.height; ++y)
        for (int16_t x = 0; x < config.width; ++x)
            if (get_pixel(x, y) == background) plot(x, y, next);
    // Updated after the loop, which compares against the old colour. Pixels drawn in the
    // background's own colour cannot be told from it and change with it.
    background = next;
}

void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { pattern_line(x1, y1, x2, y2, line_pattern); }

// Writes rows as they are given, without the decoder's range checks; the tests use this to build
// bad files with good checksums.
std::vector<uint8_t> encode_driver_file(const std::vector<DriverMode>& modes) {
    std::vector<uint8_t> bytes(MAGIC, MAGIC + sizeof MAGIC);
    bytes.push_back(VERSION);
    bytes.push_back(static_cast<uint8_t>(modes.size()));
    for (const DriverMode& row : modes) {
        for (int16_t field : {row.driver, row.mode, row.video_mode, row.colours})
            bytes.push_back(static_cast<uint8_t>(field));
        for (int16_t field : {row.width, row.height}) {
            // Low byte first: 640 is 0x0280 and is written as 0x80, 0x02.
            bytes.push_back(static_cast<uint8_t>(field & 0xFF));
            bytes.push_back(static_cast<uint8_t>((field >> 8) & 0xFF));
        }
    }
    uint32_t checksum = fnv1a(bytes.data(), bytes.size());
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(checksum >> shift));
    return bytes;
}

bool decode_driver_file(const std::vector<uint8_t>& bytes, std::vector<DriverMode>& modes) {
    modes.clear();
    // Guards the fixed header reads below; an accepted file also needs at least one row.
    if (bytes.size() < HEADER_SIZE + CHECKSUM_SIZE) return false;
    for (size_t i = 0; i < sizeof MAGIC; ++i)
        if (bytes[i] != static_cast<uint8_t>(MAGIC[i])) return false;
    const size_t rows = bytes[5];
    if (bytes[4] != VERSION || rows < 1 || rows > MAX_ROWS) return false;
    const size_t body = HEADER_SIZE + rows * ROW_SIZE;
    // Two rows need exactly 6 + 16 + 4 = 26 bytes. Once this holds, the checksum and row reads
    // below stay inside the buffer.
    if (bytes.size() != body + CHECKSUM_SIZE) return false;
    uint32_t stored = 0;
    for (size_t i = 0; i < CHECKSUM_SIZE; ++i) stored |= static_cast<uint32_t>(bytes[body + i]) << (8 * i);
    if (stored != fnv1a(bytes.data(), body)) return false;
    for (size_t r = 0; r < rows; ++r) {
        const uint8_t* field = bytes.data() + HEADER_SIZE + r * ROW_SIZE;
        DriverMode row;
        row.driver = field[0];
        row.mode = field[1];
        row.video_mode = field[2];
        row.colours = field[3];
        row.width = static_cast<int16_t>(field[4] | (field[5] << 8));
        row.height = static_cast<int16_t>(field[6] | (field[7] << 8));
        // The checksum shows that the bytes are unchanged, not that they make sense, so the ranges
        // are tested separately. One bad row rejects the whole file and drops the rows already
        // taken.
        if ((row.colours != 2 && row.colours != 16) || row.width < 1 || row.width > MAX_SIDE ||
            row.height < 1 || row.height > MAX_SIDE) {
            modes.clear();
            return false;
        }
        modes.push_back(row);
    }
    return true;
}

}  // namespace pc
