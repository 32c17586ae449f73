#include "raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Cells are drawn a glyph row of eight pixels at a time, and a cell across
// the screen's edge is drawn into a scratch cell first.
constexpr int SCRATCH_CELL_PIXELS = 16 * 16;
constexpr bool cell_sizes_fit(int width, int height) {
    return width >= 8 && width * height <= SCRATCH_CELL_PIXELS;
}
constexpr bool every_cell_fits() {
    for (const ModeInfo& info : mode_table)
        if (!cell_sizes_fit(info.cell_width, info.cell_height)) return false;
    for (const AdapterInfo& info : adapter_table)
        if (!cell_sizes_fit(info.text_cell_width, info.text_cell_height)) return false;
    return true;
}
static_assert(every_cell_fits());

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
    uint64_t generation = 0;   // counts the changes of what compose_frame shows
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

// Eight pixels in a row as one 64-bit word: byte k of lit_bytes[b] is 0xFF
// where bit 7 - k of b is set, so a glyph or mask byte (bit 7 leftmost)
// selects between two colours for eight pixels in one step.
constexpr std::array<uint64_t, 256> make_lit_bytes() {
    std::array<uint64_t, 256> table{};
    for (int bits = 0; bits < 256; ++bits) {
        for (int k = 0; k < 8; ++k) {
            if (!((bits >> (7 - k)) & 1)) continue;
            const int byte = std::endian::native == std::endian::little ? k : 7 - k;
            table[static_cast<size_t>(bits)] |= uint64_t{0xFF} << (8 * byte);
        }
    }
    return table;
}
constexpr std::array<uint64_t, 256> lit_bytes = make_lit_bytes();

constexpr uint64_t eight_of(uint8_t colour) { return colour * 0x0101010101010101ull; }

uint64_t load8(const uint8_t* at) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

void store8(uint8_t* at, uint64_t word) { std::memcpy(at, &word, sizeof word); }

// Sets the pixels whose bits are 1 and leaves the others.
void blend8(uint8_t* at, uint8_t bits, uint64_t ink) {
    const uint64_t lit = lit_bytes[bits];
    store8(at, (load8(at) & ~lit) | (ink & lit));
}

// One row of a fill in the current colour through the fill mask; a solid
// row is one memset, which is what makes a page's background cheap.  The
// mask is anchored to the screen, so whole groups of eight take it at once.
void fill_span(int y, int left, int right) {
    const uint8_t bits = surface.mask[y & 7];
    uint8_t* row = pixel_at(0, y);
    if (bits == 0xFF) {
        std::memset(row + left, surface.colour, static_cast<size_t>(right - left + 1));
        return;
    }
    if (bits == 0) return;
    const uint64_t ink = eight_of(surface.colour);
    int x = left;
    for (; x <= right && (x & 7); ++x)
        if ((bits >> (7 - (x & 7))) & 1) row[x] = surface.colour;
    for (; x + 7 <= right; x += 8) blend8(row + x, bits, ink);
    for (; x <= right; ++x)
        if ((bits >> (7 - (x & 7))) & 1) row[x] = surface.colour;
}

void put(int x, int y, uint8_t colour) {
    if (on_screen(x, y)) *pixel_at(x, y) = colour;
}

constexpr uint16_t SOLID_LINE = 0xFFFF;

// Both end points are drawn; the pattern's bit 15 goes to the first point.
// A solid row is one memset, and a line with both ends on the screen lies
// wholly on it, so only the others test each pixel.
void line(int x0, int y0, int x1, int y1, uint8_t colour, uint16_t pattern = SOLID_LINE) {
    const int width = surface.config.width;
    uint8_t* const pixels = surface.pixels.data();
    if (pattern == SOLID_LINE && y0 == y1) {
        const int left = std::max(std::min(x0, x1), 0), right = std::min(std::max(x0, x1), width - 1);
        if (y0 >= 0 && y0 < surface.config.height && left <= right)
            std::memset(pixels + static_cast<size_t>(y0) * width + left, colour, static_cast<size_t>(right - left + 1));
        return;
    }
    const bool inside = on_screen(x0, y0) && on_screen(x1, y1);
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (int step = 0;; ++step) {
        if (((pattern >> (15 - (step & 15))) & 1) && (inside || on_screen(x0, y0)))
            pixels[static_cast<size_t>(y0) * width + x0] = colour;
        if (x0 == x1 && y0 == y1) break;
        int twice = 2 * error;
        if (twice >= dy) { error += dy; x0 += sx; }
        if (twice <= dx) { error += dx; y0 += sy; }
    }
}

// One character cell, opaque, at a place of the buffer where the whole cell
// fits.  Glyph rows below the font and the columns past its eight show the
// background; the cursor lights the cell's two bottom rows.  Inlined, so
// that a run of cells in one pair of colours pays for no call per cell.
[[gnu::always_inline]] inline void draw_cell(uint8_t* top_left, int stride, const CellFont& font, int cell_width, int cell_height, uint8_t ch,
               uint8_t fg, uint8_t bg, bool cursor) {
    const uint8_t* glyph = font.rows + ch * font.height;
    const uint64_t ink = eight_of(fg), paper = eight_of(bg);
    const int glyph_rows = std::min<int>(cell_height, font.height);
    uint8_t* row = top_left;
    // A cell is 8, 14 or 16 rows: unrolled, the loop costs little beside its stores.
#pragma GCC unroll 8
    for (int gy = 0; gy < glyph_rows; ++gy, row += stride) {
        const uint64_t lit = lit_bytes[glyph[gy]];
        store8(row, (ink & lit) | (paper & ~lit));
    }
    for (int gy = glyph_rows; gy < cell_height; ++gy, row += stride) store8(row, paper);
    for (int gx = 8; gx < cell_width; ++gx) {
        row = top_left + gx;
        for (int gy = 0; gy < cell_height; ++gy, row += stride) *row = bg;
    }
    if (cursor) {
        row = top_left + static_cast<std::ptrdiff_t>(cell_height - 2) * stride;
        for (int gy = cell_height - 2; gy < cell_height; ++gy, row += stride)
            for (int gx = 0; gx < cell_width; ++gx) row[gx] = fg;
    }
}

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
    ++surface.generation;
    std::fill(surface.pixels.begin(), surface.pixels.end(), 0);
    for (Cell& cell : surface.cells) cell = Cell{};
}

void move_to(int16_t x, int16_t y) {
    surface.x = x;
    surface.y = y;
}

void line_to(int16_t x, int16_t y) {
    ensure_initialised();
    ++surface.generation;
    line(surface.x, surface.y, x, y, surface.colour);
    surface.x = x;
    surface.y = y;
}

void pattern_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint16_t pattern) {
    ensure_initialised();
    ++surface.generation;
    line(x0, y0, x1, y1, surface.colour, pattern);
}

void get_position(int16_t& x, int16_t& y) {
    x = surface.x;
    y = surface.y;
}

void rectangle(bool filled, int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    ensure_initialised();
    ++surface.generation;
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
    uint64_t mask;
    std::memcpy(&mask, surface.mask, sizeof mask);
    if (mask == ~uint64_t{0}) {   // solid: a memset a row, with nothing asked per row
        const size_t width = static_cast<size_t>(right - left + 1);
        for (int y = top; y <= bottom; ++y) std::memset(pixel_at(left, y), surface.colour, width);
        return;
    }
    for (int y = top; y <= bottom; ++y) fill_span(y, left, right);
}

// Each column and each row of the box gets its two outline points, computed
// in doubled coordinates about the box centre and mirrored, so the outline is
// closed, symmetric and never leaves the box.
void ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    ensure_initialised();
    ++surface.generation;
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

// Flood fills keep, per row, a bit a pixel for "open": not the border colour
// and not yet filled.  A word of bits is read from the pixels the first time
// the fill asks for it (pixels outside the fill's runs do not change while it
// runs), and a row's words belong to the current fill only when the row
// carries the fill's number, so a small fill reads just what it reaches and
// the whole set (40 KB for 640 x 480) stays in the cache.
namespace {
constexpr int WORD_PIXELS = 64;
std::vector<uint64_t> open_bits;
std::vector<uint16_t> open_row_fill;   // the fill whose words the row holds
std::vector<uint32_t> open_row_read;   // which of the row's words are read
int open_row_words = 0;
uint16_t fill_number = 0;

constexpr bool modes_fit_the_open_set() {
    for (const ModeInfo& info : mode_table)
        if (info.width > WORD_PIXELS * 32) return false;
    return true;
}
static_assert(modes_fit_the_open_set(), "a row's read words are flagged in 32 bits");

// Bit k set where pixel k of the eight is not `edge`.
uint8_t not_edge_bits(const uint8_t* at, uint64_t edges) {
    uint64_t word = load8(at);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    const uint64_t differs = word ^ edges;
    const uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t nonzero = (((differs & low7) + low7) | differs) & ~low7;   // each byte's bit 7
    return static_cast<uint8_t>(((nonzero >> 7) * 0x0102040810204080ull) >> 56);
}

struct OpenSet {
    int width;
    uint8_t edge;
    uint64_t edges;

    uint64_t& word(int y, int index) {
        const auto row = static_cast<size_t>(y);
        if (open_row_fill[row] != fill_number) {
            open_row_fill[row] = fill_number;
            open_row_read[row] = 0;
        }
        uint64_t& bits = open_bits[row * open_row_words + index];
        if (!((open_row_read[row] >> index) & 1)) {
            open_row_read[row] |= uint32_t{1} << index;
            bits = read(pixel_at(0, y), index);
        }
        return bits;
    }

    uint64_t read(const uint8_t* row, int index) const {
        const int begin = index * WORD_PIXELS, end = std::min(width, begin + WORD_PIXELS);
        uint64_t bits = 0;
        int x = begin;
#ifdef __SSE2__
        const __m128i edges16 = _mm_set1_epi8(static_cast<char>(edge));
        for (; x + 16 <= end; x += 16) {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const auto is_edge = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, edges16)));
            bits |= uint64_t{~is_edge & 0xFFFFu} << (x - begin);
        }
#endif
        for (; x + 8 <= end; x += 8) bits |= uint64_t{not_edge_bits(row + x, edges)} << (x - begin);
        for (; x < end; ++x) bits |= uint64_t{row[x] != edge} << (x - begin);
        return bits;
    }

    bool open(int x, int y) { return (word(y, x / WORD_PIXELS) >> (x % WORD_PIXELS)) & 1; }

    // The open run through (x, y), which is open.
    void run(int x, int y, int& left, int& right) {
        const int bit = x % WORD_PIXELS;
        int index = x / WORD_PIXELS;
        uint64_t closed = ~word(y, index) & ((uint64_t{1} << bit) - 1);   // left of x
        while (!closed && index > 0) closed = ~word(y, --index);
        left = closed ? index * WORD_PIXELS + (63 - std::countl_zero(closed)) + 1 : 0;
        index = x / WORD_PIXELS;
        closed = ~word(y, index) & ~((uint64_t{2} << bit) - 1);   // right of x
        const int last = (width - 1) / WORD_PIXELS;
        while (!closed && index < last) closed = ~word(y, ++index);
        right = closed ? index * WORD_PIXELS + std::countr_zero(closed) - 1 : width - 1;
    }

    // The pixels from left to right a word at a time: each(word, the span's bits in it).
    template <typename Each>
    void each_word(int left, int right, Each each) {
        for (int x = left; x <= right;) {
            const int bit = x % WORD_PIXELS, count = std::min(WORD_PIXELS - bit, right - x + 1);
            const uint64_t span = (count == WORD_PIXELS ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
            each(x / WORD_PIXELS, span);
            x += count;
        }
    }
};

std::vector<std::pair<int, int>> fill_seeds;
}  // namespace

void flood_fill(int16_t x, int16_t y, int16_t border) {
    ensure_initialised();
    const uint8_t edge = clamp_colour(border);
    if (!on_screen(x, y) || *pixel_at(x, y) == edge) return;
    ++surface.generation;
    const int width = surface.config.width, height = surface.config.height;
    const int words = (width + WORD_PIXELS - 1) / WORD_PIXELS;
    if (open_row_words != words || open_row_fill.size() != static_cast<size_t>(height) || ++fill_number == 0) {
        open_row_words = words;
        open_bits.assign(static_cast<size_t>(words) * height, 0);
        open_row_fill.assign(static_cast<size_t>(height), 0);
        open_row_read.assign(static_cast<size_t>(height), 0);
        fill_number = 1;
    }
    OpenSet set{width, edge, eight_of(edge)};
    // Scan-line fill: each popped seed is widened to its run, and the rows
    // above and below are seeded once per open stretch.
    fill_seeds.assign(1, {x, y});
    while (!fill_seeds.empty()) {
        auto [sx, sy] = fill_seeds.back();
        fill_seeds.pop_back();
        if (!set.open(sx, sy)) continue;
        int run_left = 0, run_right = 0;
        set.run(sx, sy, run_left, run_right);
        // clang before 16 cannot capture a structured binding, so the row is copied in.
        set.each_word(run_left, run_right, [&, row = sy](int index, uint64_t span) { set.word(row, index) &= ~span; });
        fill_span(sy, run_left, run_right);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height) continue;
            bool before_open = false;   // the pixel left of the word's first one, inside the run
            set.each_word(run_left, run_right, [&](int index, uint64_t span) {
                const uint64_t open = set.word(ny, index) & span;
                uint64_t starts = open & ~((open << 1) | uint64_t{before_open && (span & 1)});
                before_open = (open >> 63) & 1;
                for (; starts; starts &= starts - 1)
                    fill_seeds.emplace_back(index * WORD_PIXELS + std::countr_zero(starts), ny);
            });
        }
    }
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
    return on_screen(x, y) ? *pixel_at(x, y) : 0;
}

void set_text_position(int16_t row, int16_t column) {
    surface.text_row = row;
    surface.text_column = column;
}

void write_cells(const std::string& text) {
    ensure_initialised();
    ++surface.generation;
    if (tracing()) {
        trace("cells " + std::to_string(surface.text_row) + " " + std::to_string(surface.text_column) +
              " " + quoted(utf8_of_cells(text)));
    }
    const VideoConfig& config = surface.config;
    const int row = surface.text_row - 1;
    if (config.text) {
        for (char c : text) {
            const int column = surface.text_column++ - 1;
            if (row >= 0 && row < TEXT_ROWS && column >= 0 && column < TEXT_COLUMNS)
                surface.cells[row * TEXT_COLUMNS + column] = Cell{static_cast<uint8_t>(c), 0x07};
        }
        return;
    }
    const CellFont& font = cell_font(config.cell_height);
    const int cell_width = config.cell_width, cell_height = config.cell_height;
    const int top = row * cell_height;
    const bool row_on_screen = top >= 0 && top + cell_height <= config.height;
    const uint8_t ink = highest_colour();
    // The column in a local: the cells' stores might otherwise alias it.
    int16_t column = surface.text_column;
    for (char c : text) {
        const int left = (column++ - 1) * cell_width;
        const auto ch = static_cast<uint8_t>(c);
        if (row_on_screen && left >= 0 && left + cell_width <= config.width) {
            draw_cell(pixel_at(left, top), config.width, font, cell_width, cell_height, ch, ink, 0, false);
            continue;
        }
        // A cell across the screen's edge is drawn aside and clipped.
        uint8_t cell[SCRATCH_CELL_PIXELS];
        draw_cell(cell, cell_width, font, cell_width, cell_height, ch, ink, 0, false);
        for (int gy = 0; gy < cell_height; ++gy)
            for (int gx = 0; gx < cell_width; ++gx) put(left + gx, top + gy, cell[gy * cell_width + gx]);
    }
    surface.text_column = column;
}

void paint_bits(const uint8_t* rows, int row_bytes, int width, int height, int x, int y) {
    ensure_initialised();
    ++surface.generation;
    const int screen_width = surface.config.width;
    // Most glyphs lie wholly on the screen, groups of eight and all.
    const int bytes = (width + 7) / 8;
    if (x >= 0 && y >= 0 && x + bytes * 8 <= screen_width && y + height <= surface.config.height && width > 0) {
        const auto last_keep = static_cast<uint8_t>(0xFF << ((8 - (width & 7)) & 7));
        const uint64_t ink = eight_of(surface.colour);
        uint8_t* out = surface.pixels.data() + static_cast<size_t>(y) * screen_width + x;
        if (bytes == 1) {   // most letters
            for (int row = 0; row < height; ++row, rows += row_bytes, out += screen_width)
                if (const uint8_t byte = *rows & last_keep) blend8(out, byte, ink);
            return;
        }
        for (int row = 0; row < height; ++row, rows += row_bytes, out += screen_width) {
            for (int b = 0; b < bytes - 1; ++b)
                if (rows[b]) blend8(out + b * 8, rows[b], ink);
            if (const uint8_t byte = rows[bytes - 1] & last_keep) blend8(out + (bytes - 1) * 8, byte, ink);
        }
        return;
    }
    // The bitmap's columns [left, right) and rows [top, bottom) on the screen.
    const int left = std::max(0, -x), right = std::min(width, screen_width - x);
    const int top = std::max(0, -y), bottom = std::min(height, surface.config.height - y);
    if (left >= right || top >= bottom) return;
    const int first_byte = left / 8, end_byte = (right + 7) / 8;
    const uint8_t colour = surface.colour;
    const uint64_t ink = eight_of(colour);
    // Locals, since every pixel store may alias the surface's fields.
    uint8_t* const pixels = surface.pixels.data();
    const std::ptrdiff_t stride = screen_width;
    // A column of bytes at a time: eight pixels wide, and whole unless it
    // reaches over a side of the screen.
    for (int b = first_byte; b < end_byte; ++b) {
        uint8_t keep = 0xFF;
        if (b == first_byte) keep &= static_cast<uint8_t>(0xFF >> (left & 7));
        if (b == end_byte - 1) keep &= static_cast<uint8_t>(0xFF << ((8 - (right & 7)) & 7));
        const uint8_t* column = rows + static_cast<size_t>(top) * row_bytes + b;
        const int group_x = x + b * 8;
        std::ptrdiff_t at = (y + top) * stride + group_x;
        if (group_x >= 0 && group_x + 8 <= screen_width) {
            for (int row = top; row < bottom; ++row, column += row_bytes, at += stride)
                if (const uint8_t byte = *column & keep) blend8(pixels + at, byte, ink);
            continue;
        }
        for (int row = top; row < bottom; ++row, column += row_bytes, at += stride) {
            const uint8_t byte = *column & keep;
            for (int bit = 0; bit < 8; ++bit)
                if ((byte >> (7 - bit)) & 1) pixels[at + bit] = colour;
        }
    }
}

int paint_glyphs(const Glyph* font, std::string_view text, int x, int y) {
    ensure_initialised();
    const int screen_width = surface.config.width, screen_height = surface.config.height;
    uint8_t* const pixels = surface.pixels.data();
    const uint64_t ink = eight_of(surface.colour);
    bool painted = false;
    int pen = x;
    // Letters lie wholly on the screen, groups of eight and all, but for a
    // few that are painted as any bitmap is.
    for (const char c : text) {
        const Glyph& glyph = font[static_cast<uint8_t>(c)];
        const int left = pen + glyph.left, top = y + glyph.top;
        const int count = glyph.count, bytes = (glyph.width + 7) / 8;
        pen += glyph.advance;
        if (count <= 0) continue;
        painted = true;
        if (bytes <= 0 || left < 0 || top < 0 || left + bytes * 8 > screen_width || top + count > screen_height) {
            paint_bits(glyph.rows, glyph.row_bytes, glyph.width, count, left, top);
            continue;
        }
        const auto keep = static_cast<uint8_t>(0xFF << ((8 - (glyph.width & 7)) & 7));
        const uint8_t* rows = glyph.rows;
        const std::ptrdiff_t row_bytes = glyph.row_bytes;
        uint8_t* out = pixels + static_cast<std::ptrdiff_t>(top) * screen_width + left;
        uint8_t* const end = out + static_cast<std::ptrdiff_t>(count) * screen_width;
        // Inked rows are rarely blank: a test of each would cost more than it saves.
        if (bytes == 1) {   // most letters
            for (; out != end; rows += row_bytes, out += screen_width) blend8(out, *rows & keep, ink);
            continue;
        }
        for (; out != end; rows += row_bytes, out += screen_width) {
            for (int b = 0; b < bytes - 1; ++b) blend8(out + b * 8, rows[b], ink);
            blend8(out + (bytes - 1) * 8, rows[bytes - 1] & keep, ink);
        }
    }
    if (painted) ++surface.generation;
    return pen;
}

Cell* text_cells() {
    ensure_initialised();
    ++surface.generation;
    return surface.cells;
}

void set_text_cursor(int16_t column, int16_t row, bool visible) {
    if (column == surface.cursor_column && row == surface.cursor_row && visible == surface.cursor_visible) return;
    ++surface.generation;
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
    surface.rendered.resize(static_cast<size_t>(config.width) * config.height);
    const CellFont& font = cell_font(config.cell_height);
    const bool cursor_shown = cursor_on && surface.cursor_visible;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            const Cell& cell = surface.cells[row * TEXT_COLUMNS + column];
            const bool cursor_here =
                cursor_shown && row == surface.cursor_row - 1 && column == surface.cursor_column - 1;
            uint8_t* top_left = &surface.rendered[static_cast<size_t>(row * config.cell_height) * config.width +
                                                  column * config.cell_width];
            draw_cell(top_left, config.width, font, config.cell_width, config.cell_height, cell.ch,
                      text_colour(cell.attr & 15), text_colour(cell.attr >> 4), cursor_here);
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

void set_phosphor(uint32_t rgb) {
    surface.phosphor = rgb;
    ++surface.generation;
}

uint64_t frame_generation() { return surface.generation; }

bool text_cursor_cell(int16_t& x, int16_t& y, int16_t& width, int16_t& height) {
    ensure_initialised();
    const VideoConfig& config = surface.config;
    if (!config.text || !surface.cursor_visible || surface.cursor_column < 1 || surface.cursor_row < 1 ||
        surface.cursor_column > TEXT_COLUMNS || surface.cursor_row > TEXT_ROWS)
        return false;
    width = config.cell_width;
    height = config.cell_height;
    x = static_cast<int16_t>((surface.cursor_column - 1) * width);
    y = static_cast<int16_t>((surface.cursor_row - 1) * height);
    return true;
}

}  // namespace pc
