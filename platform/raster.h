// raster - the emulated PC's video memory and the drawing operations on it.
//
// One global surface of 8-bit palette indices stands in for the adapter's
// video memory.  Graphics modes are drawn into with the operations below;
// text modes keep a grid of character cells that compose_frame() renders.
// Everything clips to the screen.  Depends on: cell_font, trace.
//
// raster.cpp keeps the surface, its modes and single pixels; each drawing
// job has a file of its own: raster_lines (lines and rectangles),
// raster_arcs (ellipses), raster_flood_fill, raster_glyphs (bitmap letters
// and character cells) and raster_copies (the frame for a presenter).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

enum class Adapter : uint8_t { vga, ega, cga, mcga, hercules, other, none };

// Video modes the surface knows.  Which of them an adapter accepts is in
// raster.cpp's adapter table; a refused mode leaves the current one set.
constexpr int16_t MODE_RESTORE = -1;      // back to the mode active at start
constexpr int16_t MODE_TEXT_COLOUR = 3;   // 80 x 25 colour text
constexpr int16_t MODE_CGA_HI = 6;        // 640 x 200, 2 colours
constexpr int16_t MODE_TEXT_MONO = 7;     // 80 x 25 monochrome text
constexpr int16_t MODE_HERCULES = 8;      // 720 x 348, 2 colours
constexpr int16_t MODE_EGA_HI = 16;       // 640 x 350, 16 colours
constexpr int16_t MODE_MCGA_HI = 17;      // 640 x 480, 2 colours
constexpr int16_t MODE_VGA_HI = 18;       // 640 x 480, 16 colours
constexpr int16_t MODE_8514_HI = 56;      // 1024 x 768, 16 colours

struct VideoConfig {
    int16_t width = 0;    // pixels (text modes: the pixel size of the text screen)
    int16_t height = 0;
    int16_t colours = 0;  // 2 or 16
    int16_t mode = 0;
    bool text = false;    // a text mode: 80 x 25 cells
    int16_t cell_width = 8;   // the character cell of this mode's cell text
    int16_t cell_height = 8;
    Adapter adapter = Adapter::vga;
};

void set_adapter(Adapter adapter);
Adapter adapter();
const char* adapter_name(Adapter adapter);
bool parse_adapter(const std::string& name, Adapter& out);
// The text mode an adapter starts in (colour text, monochrome on Hercules).
int16_t startup_text_mode(Adapter adapter);

bool set_video_mode(int16_t mode);   // success or failure; traced as "mode N W H"
VideoConfig video_config();

int16_t set_color(int16_t colour);   // clamped to the mode's highest index; returns the previous one
int16_t get_color();
void clear_screen();                 // every pixel (or cell) 0
void move_to(int16_t x, int16_t y);
void line_to(int16_t x, int16_t y);  // both end points drawn; moves the position
// A line in the current colour through a 16-pixel on-off pattern, bit 15
// first and afresh at (x0, y0); both end points are drawn where the pattern is on.
void pattern_line(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint16_t pattern);
void get_position(int16_t& x, int16_t& y);
void rectangle(bool filled, int16_t x0, int16_t y0, int16_t x1, int16_t y1);
void ellipse(int16_t x0, int16_t y0, int16_t x1, int16_t y1);  // outline in the box
void flood_fill(int16_t x, int16_t y, int16_t border);
void set_fill_mask(const uint8_t mask[8]);
void get_fill_mask(uint8_t mask[8]);
void set_pixel(int16_t x, int16_t y);                   // current colour
void plot(int16_t x, int16_t y, uint8_t colour);        // raw, clipped, no clamping of colour
uint8_t get_pixel(int16_t x, int16_t y);                // 0 off screen
// Sets the pixels of a bitmap's 1 bits in the current colour, its top-left
// pixel at (x, y): rows of row_bytes bytes, bit 7 leftmost.  Wide
// coordinates, so that a far-off bitmap is clipped rather than wrapped.
void paint_bits(const uint8_t* rows, int row_bytes, int width, int height, int x, int y);

// A letter of a bitmap font as a line of text paints it: its inked rows,
// as for paint_bits, placed from the pen and the line's top, and how far
// it moves the pen.
struct Glyph {
    const uint8_t* rows = nullptr;
    int row_bytes = 0;
    int width = 0;
    int top = 0;     // the first inked row
    int count = 0;   // inked rows from there
    int left = 0;
    int advance = 0;
};
// Paints each character's glyph of `font` (256 of them, by the character's
// byte) as paint_bits would, the pen starting at x and the line's top at y;
// returns where the pen ends.
int paint_glyphs(const Glyph* font, std::string_view text, int x, int y);

// Character-cell text on a graphics screen: opaque cells, rows and columns from 1.
void set_text_position(int16_t row, int16_t column);
void write_cells(const std::string& text);

// Text modes: 80 x 25 cells, attribute = background * 16 + foreground.
struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
};
constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 25;
// Row-major, TEXT_ROWS x TEXT_COLUMNS.  Each call counts as a change of the
// frame: write through the pointer before the next compose_frame, not after.
Cell* text_cells();
void set_text_cursor(int16_t column, int16_t row, bool visible);  // from 1
// The 25 lines of a text screen as plain characters (for .txt snapshots).
std::vector<std::string> text_screen_lines();

// The picture to show: graphics modes as drawn, text modes rendered from the
// cells (with the cursor when cursor_on).  The palette has 16 RGB entries.
struct Frame {
    const uint8_t* pixels = nullptr;
    int16_t width = 0;
    int16_t height = 0;
    int16_t colours = 16;
    const uint32_t* palette = nullptr;   // 0xRRGGBB
};
Frame compose_frame(bool cursor_on);
// Two-colour modes show index 1 in this colour (white, amber or green phosphor).
void set_phosphor(uint32_t rgb);
// Moves on with every change of what compose_frame shows (drawing, cells,
// the cursor, the mode, the phosphor), so that a presenter shows each frame
// once and nothing while nothing changes.
uint64_t frame_generation();
// The text cursor's cell in frame pixels, all that a blink changes; false
// when the frame has no cursor to blink (a graphics mode, or hidden).
bool text_cursor_cell(int16_t& x, int16_t& y, int16_t& width, int16_t& height);

}  // namespace pc
