#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cell_font.h"
#include "trace.h"

namespace pc {
namespace {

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
    int16_t modes[6];   // 0 ends the list
    int16_t text_cell_width;
    int16_t text_cell_height;
};

constexpr AdapterInfo adapter_table[] = {
    {Adapter::vga, "vga", {MODE_TEXT_COLOUR, MODE_CGA_HI, MODE_EGA_HI, MODE_MCGA_HI, MODE_VGA_HI, 0}, 8, 16},
    {Adapter::ega, "ega", {MODE_TEXT_COLOUR, MODE_CGA_HI, MODE_EGA_HI, 0}, 8, 14},
    {Adapter::cga, "cga", {MODE_TEXT_COLOUR, MODE_CGA_HI, 0}, 8, 8},
    {Adapter::mcga, "mcga", {MODE_TEXT_COLOUR, MODE_CGA_HI, MODE_MCGA_HI, 0}, 8, 8},
    {Adapter::hercules, "hercules", {MODE_TEXT_MONO, MODE_HERCULES, 0}, 9, 14},
    {Adapter::other, "other", {MODE_TEXT_COLOUR, MODE_8514_HI, 0}, 8, 16},
    {Adapter::none, "none", {MODE_TEXT_COLOUR, 0}, 8, 16},
};

constexpr uint32_t standard_palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

struct Surface {
    Adapter adapter = Adapter::vga;
    VideoConfig config;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> rendered;   // text modes: the cells drawn as pixels
    Cell cells[TEXT_ROWS * TEXT_COLUMNS];
    int16_t cursor_column = 1;
    int16_t cursor_row = 1;
    bool cursor_visible = true;
    uint8_t colour = 15;
    uint8_t mask[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int16_t x = 0;
    int16_t y = 0;
    int16_t text_row = 1;
    int16_t text_column = 1;
    uint32_t palette[16] = {};
    uint32_t phosphor = 0xFFFFFF;
    bool initialised = false;
};

Surface surface;

const AdapterInfo& adapter_info(Adapter adapter) {
    for (const AdapterInfo& info : adapter_table)
        if (info.adapter == adapter) return info;
    return adapter_table[0];
}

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

uint8_t highest_colour() { return static_cast<uint8_t>(surface.config.colours - 1); }

uint8_t clamp_colour(int colour) {
    if (colour < 0) return 0;
    return static_cast<uint8_t>(std::min(colour, static_cast<int>(highest_colour())));
}

bool on_screen(int x, int y) {
    return x >= 0 && y >= 0 && x < surface.config.width && y < surface.config.height;
}

uint8_t* pixel_at(int x, int y) {
    return &surface.pixels[static_cast<size_t>(y) * surface.config.width + x];
}

// One row of a fill in the current colour through the fill mask; a solid
// row is one memset, which is what makes a page's background cheap.
void fill_span(int y, int left, int right) {
    const uint8_t bits = surface.mask[y & 7];
    uint8_t* row = pixel_at(0, y);
    if (bits == 0xFF) {
        std::memset(row + left, surface.colour, static_cast<size_t>(right - left + 1));
        return;
    }
    if (bits == 0) return;
    for (int x = left; x <= right; ++x)
        if ((bits >> (7 - (x & 7))) & 1) row[x] = surface.colour;
}

void put(int x, int y, uint8_t colour) {
    if (on_screen(x, y)) *pixel_at(x, y) = colour;
}

void line(int x0, int y0, int x1, int y1, uint8_t colour) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        put(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += sx; }
        if (twice <= dx) { error += dx; y0 += sy; }
    }
}

void apply_mode(const ModeInfo& info) {
    VideoConfig& config = surface.config;
    const AdapterInfo& adapter = adapter_info(surface.adapter);
    config.mode = info.mode;
    config.text = info.text;
    config.colours = info.colours;
    config.adapter = surface.adapter;
    if (info.text) {
        config.cell_width = adapter.text_cell_width;
        config.cell_height = adapter.text_cell_height;
        config.width = static_cast<int16_t>(TEXT_COLUMNS * config.cell_width);
        config.height = static_cast<int16_t>(TEXT_ROWS * config.cell_height);
    } else {
        config.cell_width = info.cell_width;
        config.cell_height = info.cell_height;
        config.width = info.width;
        config.height = info.height;
    }
    surface.pixels.assign(static_cast<size_t>(config.width) * config.height, 0);
    for (Cell& cell : surface.cells) cell = Cell{};
    surface.cursor_column = 1;
    surface.cursor_row = 1;
    surface.colour = highest_colour();
    std::memset(surface.mask, 0xFF, sizeof surface.mask);
    surface.x = surface.y = 0;
    surface.text_row = surface.text_column = 1;
}

void ensure_initialised() {
    if (surface.initialised) return;
    surface.initialised = true;
    apply_mode(*mode_info(startup_text_mode(surface.adapter)));
}

}  // namespace

void set_adapter(Adapter adapter) {
    surface.adapter = adapter;
    surface.initialised = true;
    apply_mode(*mode_info(startup_text_mode(adapter)));
}

Adapter adapter() { return surface.adapter; }

const char* adapter_name(Adapter adapter) { return adapter_info(adapter).name; }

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
    if (mode == MODE_RESTORE) mode = startup_text_mode(surface.adapter);
    const ModeInfo* info = mode_info(mode);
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

void clear_screen() {
    ensure_initialised();
    std::fill(surface.pixels.begin(), surface.pixels.end(), 0);
    for (Cell& cell : surface.cells) cell = Cell{};
}

void move_to(int16_t x, int16_t y) {
    surface.x = x;
    surface.y = y;
}

void line_to(int16_t x, int16_t y) {
    ensure_initialised();
    line(surface.x, surface.y, x, y, surface.colour);
    surface.x = x;
    surface.y = y;
}

void get_position(int16_t& x, int16_t& y) {
    x = surface.x;
    y = surface.y;
}

void rectangle(bool filled, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    ensure_initialised();
    int left = std::min(x0, x1), right = std::max(x0, x1);
    int top = std::min(y0, y1), bottom = std::max(y0, y1);
    if (!filled) {
        line(left, top, right, top, surface.colour);
        line(right, top, right, bottom, surface.colour);
        line(right, bottom, left, bottom, surface.colour);
        line(left, bottom, left, top, surface.colour);
        return;
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface.config.width - 1);
    bottom = std::min(bottom, surface.config.height - 1);
    if (left > right) return;
    for (int y = top; y <= bottom; ++y) fill_span(y, left, right);
}

// Each column and each row of the box gets its two outline points, computed
// in doubled coordinates about the box centre and mirrored, so the outline is
// closed, symmetric and never leaves the box.
void ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    ensure_initialised();
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    const int width2 = right - left, height2 = bottom - top;
    const uint8_t colour = surface.colour;
    // Nearest point on the near side of the centre for a doubled offset.
    auto near_edge = [](int low, int high, int offset2, int radius2, int other2) {
        double ratio = radius2 == 0 ? 0.0 : static_cast<double>(offset2) / radius2;
        double extent2 = other2 * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
        return static_cast<int>(std::floor((low + high - extent2) / 2.0 + 0.5));
    };
    for (int x = left; x <= right; ++x) {
        int upper = near_edge(top, bottom, 2 * x - (left + right), width2, height2);
        put(x, upper, colour);
        put(x, top + bottom - upper, colour);
    }
    for (int y = top; y <= bottom; ++y) {
        int leftmost = near_edge(left, right, 2 * y - (top + bottom), height2, width2);
        put(leftmost, y, colour);
        put(left + right - leftmost, y, colour);
    }
}

// The visited set of flood fills: a pixel belongs to the current fill when
// its stamp equals the fill's number, so a small fill does not pay for
// clearing a screen-sized set.
namespace {
std::vector<uint16_t> fill_stamps;
uint16_t fill_number = 0;
}  // namespace

void flood_fill(int16_t x, int16_t y, int16_t border) {
    ensure_initialised();
    uint8_t edge = clamp_colour(border);
    if (!on_screen(x, y) || *pixel_at(x, y) == edge) return;
    const int width = surface.config.width, height = surface.config.height;
    const size_t size = static_cast<size_t>(width) * height;
    if (fill_stamps.size() != size || ++fill_number == 0) {
        fill_stamps.assign(size, 0);
        fill_number = 1;
    }
    const uint16_t stamp = fill_number;
    auto open = [&](int px, int py) {
        size_t at = static_cast<size_t>(py) * width + px;
        return fill_stamps[at] != stamp && surface.pixels[at] != edge;
    };
    // Scan-line fill: each popped seed is widened to its run, and the rows
    // above and below are seeded once per open stretch.
    std::vector<std::pair<int, int>> seeds{{x, y}};
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int run_left = sx, run_right = sx;
        while (run_left > 0 && open(run_left - 1, sy)) --run_left;
        while (run_right < width - 1 && open(run_right + 1, sy)) ++run_right;
        std::fill_n(&fill_stamps[static_cast<size_t>(sy) * width + run_left], run_right - run_left + 1,
                    stamp);
        fill_span(sy, run_left, run_right);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height) continue;
            bool in_stretch = false;
            for (int px = run_left; px <= run_right; ++px) {
                bool here = open(px, ny);
                if (here && !in_stretch) seeds.emplace_back(px, ny);
                in_stretch = here;
            }
        }
    }
}

void set_fill_mask(const uint8_t mask[8]) { std::memcpy(surface.mask, mask, sizeof surface.mask); }

void get_fill_mask(uint8_t mask[8]) { std::memcpy(mask, surface.mask, sizeof surface.mask); }

void set_pixel(int16_t x, int16_t y) {
    ensure_initialised();
    put(x, y, surface.colour);
}

void plot(int16_t x, int16_t y, uint8_t colour) {
    ensure_initialised();
    put(x, y, colour);
}

uint8_t get_pixel(int16_t x, int16_t y) {
    ensure_initialised();
    return on_screen(x, y) ? *pixel_at(x, y) : 0;
}

void set_text_position(int16_t row, int16_t column) {
    surface.text_row = row;
    surface.text_column = column;
}

void write_cells(const std::string& text) {
    ensure_initialised();
    if (tracing()) {
        trace("cells " + std::to_string(surface.text_row) + " " + std::to_string(surface.text_column) +
              " " + quoted(text));
    }
    const VideoConfig& config = surface.config;
    for (char c : text) {
        int row = surface.text_row - 1, column = surface.text_column - 1;
        if (config.text) {
            if (row >= 0 && row < TEXT_ROWS && column >= 0 && column < TEXT_COLUMNS)
                surface.cells[row * TEXT_COLUMNS + column] = Cell{static_cast<uint8_t>(c), 0x07};
        } else {
            const CellFont& font = cell_font(config.cell_height);
            const uint8_t* glyph = font.rows + static_cast<uint8_t>(c) * font.height;
            uint8_t ink = highest_colour();
            for (int gy = 0; gy < config.cell_height; ++gy) {
                uint8_t bits = gy < font.height ? glyph[gy] : 0;
                for (int gx = 0; gx < config.cell_width; ++gx) {
                    bool lit = gx < 8 && ((bits >> (7 - gx)) & 1);
                    put(column * config.cell_width + gx, row * config.cell_height + gy, lit ? ink : 0);
                }
            }
        }
        ++surface.text_column;
    }
}

Cell* text_cells() {
    ensure_initialised();
    return surface.cells;
}

void set_text_cursor(int16_t column, int16_t row, bool visible) {
    surface.cursor_column = column;
    surface.cursor_row = row;
    surface.cursor_visible = visible;
}

std::vector<std::string> text_screen_lines() {
    ensure_initialised();
    std::vector<std::string> lines;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        std::string line;
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            uint8_t ch = surface.cells[row * TEXT_COLUMNS + column].ch;
            line += (ch >= 32 && ch < 127) ? static_cast<char>(ch) : ' ';
        }
        lines.push_back(line);
    }
    return lines;
}

namespace {

// Monochrome text shows every colour but black as the lit one.
uint8_t text_colour(uint8_t colour) {
    if (surface.config.colours == 2) return colour ? 1 : 0;
    return colour;
}

void render_text(bool cursor_on) {
    const VideoConfig& config = surface.config;
    surface.rendered.assign(static_cast<size_t>(config.width) * config.height, 0);
    const CellFont& font = cell_font(config.cell_height);
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            const Cell& cell = surface.cells[row * TEXT_COLUMNS + column];
            uint8_t fg = text_colour(cell.attr & 15), bg = text_colour(cell.attr >> 4);
            const uint8_t* glyph = font.rows + cell.ch * font.height;
            bool cursor_here = cursor_on && surface.cursor_visible && row == surface.cursor_row - 1 &&
                               column == surface.cursor_column - 1;
            for (int gy = 0; gy < config.cell_height; ++gy) {
                uint8_t bits = gy < font.height ? glyph[gy] : 0;
                bool cursor_line = cursor_here && gy >= config.cell_height - 2;
                for (int gx = 0; gx < config.cell_width; ++gx) {
                    bool lit = cursor_line || (gx < 8 && ((bits >> (7 - gx)) & 1));
                    surface.rendered[static_cast<size_t>(row * config.cell_height + gy) * config.width +
                                     column * config.cell_width + gx] = lit ? fg : bg;
                }
            }
        }
    }
}

}  // namespace

Frame compose_frame(bool cursor_on) {
    ensure_initialised();
    Frame frame;
    frame.width = surface.config.width;
    frame.height = surface.config.height;
    frame.colours = surface.config.colours;
    if (surface.config.colours == 2) {
        surface.palette[0] = 0;
        surface.palette[1] = surface.phosphor;
    } else {
        std::memcpy(surface.palette, standard_palette, sizeof standard_palette);
    }
    frame.palette = surface.palette;
    if (surface.config.text) {
        render_text(cursor_on);
        frame.pixels = surface.rendered.data();
    } else {
        frame.pixels = surface.pixels.data();
    }
    return frame;
}

void set_phosphor(uint32_t rgb) { surface.phosphor = rgb; }

}  // namespace pc
