// raster - the surface and its modes: which modes each adapter accepts, the
// current colour, fill mask and position, single pixels, the text cells and
// what counts as a change of the frame.  The drawing jobs are files of their
// own (raster_surface.h names them).
#include "raster.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "raster_surface.h"
#include "trace.h"

namespace pc {

using namespace surface_detail;

namespace {

// Rows of text modes carry 0 for width and height, because apply_mode works both out from the
// adapter's cell; their own cell sizes are only checked by every_cell_fits.
struct ModeInfo {
    int16_t mode;
    int16_t width;    // graphics modes; text modes take the adapter's cell size
    int16_t height;
    int16_t colours;
    bool text;
    int16_t cell_width;
    int16_t cell_height;
};

// mode  width height colours text  cell
constexpr ModeInfo mode_table[] = {
    {MODE_TEXT_COLOUR, 0, 0, 16, true, 8, 16},
    {MODE_CGA_HI, 640, 200, 2, false, 8, 8},
    {MODE_TEXT_MONO, 0, 0, 2, true, 9, 14},
    {MODE_HERCULES, 720, 348, 2, false, 9, 14},
    {MODE_EGA_HI, 640, 350, 16, false, 8, 14},
    {MODE_MCGA_HI, 640, 480, 2, false, 8, 16},
    {MODE_VGA_HI, 640, 480, 16, false, 8, 16},
    {MODE_8514_HI, 1024, 768, 16, false, 8, 16},
};

// The modes each adapter accepts, and the cell of its text mode.
struct AdapterInfo {
    Adapter adapter;
    const char* name;
    // The longest list, vga's, is five modes and the ending 0, which fills the array.
    int16_t modes[6];   // 0 ends the list
    int16_t text_cell_width;
    int16_t text_cell_height;
};

// The first row doubles as the fallback of adapter_info, so reordering the table changes what an
// unlisted adapter gets.
constexpr AdapterInfo adapter_table[] = {
    {Adapter::vga, "vga", {MODE_TEXT_COLOUR, MODE_CGA_HI, MODE_EGA_HI, MODE_MCGA_HI, MODE_VGA_HI, 0}, 8, 16},
    {Adapter::ega, "ega", {MODE_TEXT_COLOUR, MODE_CGA_HI, MODE_EGA_HI, 0}, 8, 14},
    {Adapter::cga, "cga", {MODE_TEXT_COLOUR, MODE_CGA_HI, 0}, 8, 8},
    {Adapter::mcga, "mcga", {MODE_TEXT_COLOUR, MODE_CGA_HI, MODE_MCGA_HI, 0}, 8, 8},
    {Adapter::hercules, "hercules", {MODE_TEXT_MONO, MODE_HERCULES, 0}, 9, 14},
    {Adapter::other, "other", {MODE_TEXT_COLOUR, MODE_8514_HI, 0}, 8, 16},
    {Adapter::none, "none", {MODE_TEXT_COLOUR, 0}, 8, 16},
};

// Every cell fits the scratch cell of raster_glyphs, and every mode the
// flood fill's rows.
constexpr bool cell_sizes_fit(int width, int height) {
    // write_cells draws a clipped cell into an array of SCRATCH_CELL_PIXELS bytes, so a larger
    // cell would overrun it. The largest cell in the tables is 8 x 16 = 128 pixels; 9 x 14 needs
    // 126.
    return width >= 8 && width * height <= SCRATCH_CELL_PIXELS;
}
constexpr bool every_cell_fits() {
    for (const ModeInfo& info : mode_table)
        if (!cell_sizes_fit(info.cell_width, info.cell_height) || info.width > WIDEST_MODE) return false;
    for (const AdapterInfo& info : adapter_table)
        if (!cell_sizes_fit(info.text_cell_width, info.text_cell_height)) return false;
    return true;
}
// Checked while compiling, so a new table row with too large a cell or too wide a mode stops the
// build instead of overrunning a buffer at run time.
static_assert(every_cell_fits());

const AdapterInfo& adapter_info(Adapter adapter) {
    for (const AdapterInfo& info : adapter_table)
        if (info.adapter == adapter) return info;
    return adapter_table[0];
}

// Returns nullptr for a number outside the table. set_video_mode tests for that; initialise and
// set_adapter dereference at once, which holds as long as both modes startup_text_mode can return
// stay in the table.
const ModeInfo* mode_info(int16_t mode) {
    for (const ModeInfo& info : mode_table)
        if (info.mode == mode) return &info;
    return nullptr;
}

bool adapter_accepts(Adapter adapter, int16_t mode) {
    for (int16_t accepted : adapter_info(adapter).modes) {
        if (accepted == 0) break;
        if (accepted == mode) return true;
    }
    return false;
}

// Puts the surface into a mode from scratch: picture, cells, colour, mask, drawing position and
// text position are all reset, even when the mode is the one already set. The phosphor and the
// cursor's visibility carry over. surface.adapter must be set before the call, since the text cell
// is taken from it.
void apply_mode(const ModeInfo& info) {
    ++surface.generation;
    VideoConfig& config = surface.config;
    const AdapterInfo& adapter = adapter_info(surface.adapter);
    config.mode = info.mode;
    config.text = info.text;
    config.colours = info.colours;
    config.adapter = surface.adapter;
    if (info.text) {
        config.cell_width = adapter.text_cell_width;
        config.cell_height = adapter.text_cell_height;
        // With vga's 8 x 16 cell this gives 640 x 400, with the 9 x 14 of hercules 720 x 350.
        config.width = static_cast<int16_t>(TEXT_COLUMNS * config.cell_width);
        config.height = static_cast<int16_t>(TEXT_ROWS * config.cell_height);
    } else {
        config.cell_width = info.cell_width;
        config.cell_height = info.cell_height;
        config.width = info.width;
        config.height = info.height;
    }
    // This may move the pixel buffer, so a Frame composed before a mode change must not be used
    // after it.
    surface.pixels.assign(static_cast<size_t>(config.width) * config.height, 0);
    // A default cell is a blank with attribute 0x07, not a zero byte.
    for (Cell& cell : surface.cells) cell = Cell{};
    surface.cursor_column = 1;
    surface.cursor_row = 1;
    surface.colour = highest_colour();
    std::memset(surface.mask, 0xFF, sizeof surface.mask);
    surface.x = surface.y = 0;
    surface.text_row = surface.text_column = 1;
}

}  // namespace

namespace surface_detail {

Surface surface;

void initialise() {
    surface.initialised = true;
    apply_mode(*mode_info(startup_text_mode(surface.adapter)));
}

}  // namespace surface_detail

// Stores the adapter before apply_mode reads it. Changing the adapter discards the current picture
// and mode.
void set_adapter(Adapter adapter) {
    surface.adapter = adapter;
    surface.initialised = true;
    apply_mode(*mode_info(startup_text_mode(adapter)));
}

Adapter adapter() { return surface.adapter; }

const char* adapter_name(Adapter adapter) { return adapter_info(adapter).name; }

// The name must match exactly, lower case included; on failure `out` keeps its value.
bool parse_adapter(const std::string& name, Adapter& out) {
    for (const AdapterInfo& info : adapter_table) {
        if (name == info.name) {
            out = info.adapter;
            return true;
        }
    }
    return false;
}

int16_t startup_text_mode(Adapter adapter) {
    return adapter == Adapter::hercules ? MODE_TEXT_MONO : MODE_TEXT_COLOUR;
}

bool set_video_mode(int16_t mode) {
    ensure_initialised();
    // MODE_RESTORE is not in the mode table, so it is translated before the lookup; the trace then
    // shows the real mode, such as "mode 3 640 400" on vga.
    if (mode == MODE_RESTORE) mode = startup_text_mode(surface.adapter);
    const ModeInfo* info = mode_info(mode);
    // Both tests come before apply_mode, so a refused mode changes nothing. An ega, for example,
    // takes mode 16 but refuses 18, though 18 is in the mode table.
    if (!info || !adapter_accepts(surface.adapter, mode)) return false;
    apply_mode(*info);
    if (tracing()) {
        trace("mode " + std::to_string(mode) + " " + std::to_string(surface.config.width) + " " +
              std::to_string(surface.config.height));
    }
    return true;
}

VideoConfig video_config() {
    ensure_initialised();
    return surface.config;
}

// The stored colour is the clamped one, so get_color can differ from what was passed in.
int16_t set_color(int16_t colour) {
    ensure_initialised();
    int16_t previous = surface.colour;
    surface.colour = clamp_colour(colour);
    return previous;
}

int16_t get_color() {
    ensure_initialised();
    return surface.colour;
}

// Clears pixels and cells alike, whatever the mode, but unlike a mode change keeps the colour,
// fill mask, positions and cursor.
void clear_screen() {
    ensure_initialised();
    ++surface.generation;
    std::fill(surface.pixels.begin(), surface.pixels.end(), 0);
    for (Cell& cell : surface.cells) cell = Cell{};
}

// The position is stored unclipped and may lie off the screen; nothing visible changes, so the
// generation stays.
void move_to(int16_t x, int16_t y) {
    surface.x = x;
    surface.y = y;
}

void get_position(int16_t& x, int16_t& y) {
    x = surface.x;
    y = surface.y;
}

void set_fill_mask(const uint8_t mask[8]) { std::memcpy(surface.mask, mask, sizeof surface.mask); }

void get_fill_mask(uint8_t mask[8]) { std::memcpy(mask, surface.mask, sizeof surface.mask); }

void set_pixel(int16_t x, int16_t y) {
    ensure_initialised();
    ++surface.generation;
    put(x, y, surface.colour);
}

void plot(int16_t x, int16_t y, uint8_t colour) {
    ensure_initialised();
    ++surface.generation;
    put(x, y, colour);
}

uint8_t get_pixel(int16_t x, int16_t y) {
    ensure_initialised();
    // The bounds test must come first, because pixel_at's result is read directly.
    return on_screen(x, y) ? *pixel_at(x, y) : 0;
}

void set_text_position(int16_t row, int16_t column) {
    surface.text_row = row;
    surface.text_column = column;
}

Cell* text_cells() {
    ensure_initialised();
    // Writes through the returned pointer cannot be noticed later, so the change is counted when
    // the pointer is handed out.
    ++surface.generation;
    return surface.cells;
}

void set_text_cursor(int16_t column, int16_t row, bool visible) {
    // Setting the cursor to where it already is leaves the generation alone, which spares the
    // presenter a redraw. Positions off the screen are accepted here; render_text and
    // text_cursor_cell show no cursor for them.
    if (column == surface.cursor_column && row == surface.cursor_row && visible == surface.cursor_visible) return;
    ++surface.generation;
    surface.cursor_column = column;
    surface.cursor_row = row;
    surface.cursor_visible = visible;
}

void set_phosphor(uint32_t rgb) {
    surface.phosphor = rgb;
    ++surface.generation;
}

// Only a difference from an earlier value means anything: one operation may add more than one, as
// write_cells and paint_glyphs count separately from what they call.
uint64_t frame_generation() { return surface.generation; }

}  // namespace pc
