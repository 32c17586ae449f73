// raster_flood_fill - the flood fill up to a border colour, through the
// fill mask.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "raster.h"
#include "raster_surface.h"

namespace pc {

using namespace surface_detail;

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

static_assert(WIDEST_MODE <= WORD_PIXELS * 32, "a row's read words are flagged in 32 bits");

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

}  // namespace pc
