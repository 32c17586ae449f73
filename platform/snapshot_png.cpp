// snapshot_png - the indexed-colour PNG codec of the snapshots: written
// here, with zlib's checksums, read back with libpng.  The browser build has
// its own writer (snapshot_png_web.cpp).
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "snapshot.h"

namespace pc {
namespace {

// A damaged file is an ordinary failure here: no message on standard error.
void on_png_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_png_warning(png_structp, png_const_charp) {}

struct File {
    std::FILE* handle;
    explicit File(const std::string& path, const char* mode) : handle(std::fopen(path.c_str(), mode)) {}
    ~File() {
        if (handle) std::fclose(handle);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

// Every bit that some pixel sets, of eight-pixel words ORed together.
uint8_t bits_of(uint64_t words) {
    for (int shift : {32, 16, 8}) words |= words >> shift;
    return static_cast<uint8_t>(words);
}

// The fewest bits a pixel that hold every index of the palette: 1, 2 or 4
// bits for the two- and sixteen-colour screens, which is what keeps a
// snapshot small and quick to compress.
int bit_depth(int colours) {
    for (int depth : {1, 2, 4})
        if (colours <= (1 << depth)) return depth;
    return 8;
}

// One row packed at `depth` bits a pixel, the leftmost in the high bits;
// returns every bit that its pixels set, since a pixel past `depth` bits
// (an index past the palette) is packed wrongly.
uint8_t pack_row(const uint8_t* pixels, int width, int depth, uint8_t* packed) {
    int x = 0, at = 0;
    uint64_t seen = 0;
#ifdef __SSE2__
    if (depth == 4) {
        // Sixteen pixels a step: in each 16-bit lane the left pixel is the low byte.
        __m128i seen16 = _mm_setzero_si128();
        for (; x + 16 <= width; x += 16, at += 8) {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + x));
            seen16 = _mm_or_si128(seen16, sixteen);
            const __m128i pairs = _mm_and_si128(_mm_or_si128(_mm_slli_epi16(sixteen, 4), _mm_srli_epi16(sixteen, 8)),
                                                _mm_set1_epi16(0xFF));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(packed + at), _mm_packus_epi16(pairs, pairs));
        }
        seen = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_or_si128(seen16, _mm_srli_si128(seen16, 8))));
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Eight pixels a step, as one 64-bit word whose first byte is the leftmost pixel.
        for (; (depth == 1 || depth == 4) && x + 8 <= width; x += 8) {
            uint64_t eight;
            std::memcpy(&eight, pixels + x, sizeof eight);
            seen |= eight;
            if (depth == 1) {
                packed[at++] = static_cast<uint8_t>((eight * 0x8040201008040201ull) >> 56);
                continue;
            }
            uint64_t pairs = ((eight << 4) | (eight >> 8)) & 0x00FF00FF00FF00FFull;   // in the even bytes
            pairs = (pairs | pairs >> 8) & 0x0000FFFF0000FFFFull;
            const auto four = static_cast<uint32_t>(pairs | pairs >> 16);
            std::memcpy(packed + at, &four, sizeof four);
            at += 4;
        }
    }
    const int per_byte = 8 / depth;
    for (; x < width; x += per_byte, ++at) {
        unsigned byte = 0;
        for (int i = 0; i < per_byte; ++i) {
            const uint8_t pixel = x + i < width ? pixels[x + i] : 0;
            seen |= pixel;
            byte = (byte << depth) | pixel;
        }
        packed[at] = static_cast<uint8_t>(byte);
    }
    return bits_of(seen);
}

// Huffman codes go out from their high bit, so each is kept reversed.
constexpr uint32_t reversed(uint32_t code, int length) {
    uint32_t bits = 0;
    for (int i = 0; i < length; ++i) bits |= ((code >> i) & 1u) << (length - 1 - i);
    return bits;
}

struct Code {
    uint32_t bits;
    int length;
};

// Deflate's fixed codes of the literals, the end of a block and the lengths.
constexpr std::array<Code, 288> make_fixed_codes() {
    std::array<Code, 288> codes{};
    for (int symbol = 0; symbol < 288; ++symbol) {
        if (symbol < 144) codes[symbol] = {reversed(0x30 + symbol, 8), 8};
        else if (symbol < 256) codes[symbol] = {reversed(0x190 + symbol - 144, 9), 9};
        else if (symbol < 280) codes[symbol] = {reversed(symbol - 256, 7), 7};
        else codes[symbol] = {reversed(0xC0 + symbol - 280, 8), 8};
    }
    return codes;
}
constexpr std::array<Code, 288> fixed_codes = make_fixed_codes();

// The 30 distance codes, five bits each.
constexpr std::array<uint32_t, 30> make_distance_codes() {
    std::array<uint32_t, 30> codes{};
    for (uint32_t code = 0; code < 30; ++code) codes[code] = reversed(code, 5);
    return codes;
}
constexpr std::array<uint32_t, 30> distance_codes = make_distance_codes();

// The picture's compressed data: one deflate block in the fixed codes,
// whose only back references are the two a screen is made of, the byte
// before (runs of one colour) and the byte a row above (rows, or parts of
// rows, as the row before them).  Finding those takes a compare of words,
// not the hash search of a general compressor: a VGA page is written in
// half the time that zlib's fastest level takes, to a file about twice as
// large (12 KB instead of 7).
class ScreenDeflate {
public:
    // At most nine bits a byte, the literals' longest code, and the block's ends.
    static size_t bound(size_t size) { return size + size / 8 + 16; }

    // Writes to `out` (bound(size) bytes) the compressed form of `size`
    // bytes of rows `row` bytes long; returns how many it wrote.
    static size_t compress(uint8_t* out, const uint8_t* raw, size_t size, size_t row) {
        ScreenDeflate deflate(out);
        deflate.put(1, 1);   // the last block
        deflate.put(1, 2);   // in the fixed codes
        const bool rows = row > 0 && row <= 32768;   // a row further back than the window: runs only
        size_t at = 0;
        while (at < size) {
            const size_t most = std::min<size_t>(258, size - at);
            const size_t run = at >= 1 ? same_length(raw + at, raw + at - 1, most) : 0;
            const size_t above = rows && at >= row ? same_length(raw + at, raw + at - row, most) : 0;
            const size_t length = std::max(run, above);
            if (length < 3) {
                deflate.put_code(raw[at++]);
                continue;
            }
            deflate.match(length, above >= run ? row : 1);
            at += length;
        }
        deflate.put_code(256);   // end of block
        for (; deflate.bits_ > 0; deflate.bits_ -= 8, deflate.word_ >>= 8)
            *deflate.next_++ = static_cast<uint8_t>(deflate.word_);
        return static_cast<size_t>(deflate.next_ - out);
    }

private:
    uint8_t* next_;
    uint64_t word_ = 0;
    int bits_ = 0;

    explicit ScreenDeflate(uint8_t* next) : next_(next) {}

    static size_t same_length(const uint8_t* a, const uint8_t* b, size_t most) {
        size_t n = 0;
        for (; n + 8 <= most; n += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y) {
                if constexpr (std::endian::native == std::endian::little)
                    return n + static_cast<size_t>(std::countr_zero(x ^ y) / 8);
                break;
            }
        }
        while (n < most && a[n] == b[n]) ++n;
        return n;
    }

    // Bits go out from the low end of each byte, four bytes at a time.
    void put(uint32_t value, int count) {
        word_ |= static_cast<uint64_t>(value) << bits_;
        bits_ += count;
        if (bits_ < 32) return;
        for (int i = 0; i < 4; ++i) *next_++ = static_cast<uint8_t>(word_ >> (8 * i));
        word_ >>= 32;
        bits_ -= 32;
    }

    void put_code(int symbol) { put(fixed_codes[symbol].bits, fixed_codes[symbol].length); }

    void match(size_t length, size_t distance) {
        if (length == 258) {
            put_code(285);
        } else {
            // Lengths 3 to 10 have a code each; then each extra bit doubles four codes' span.
            int symbol = 257, base = 3, extra = 0;
            while (length >= static_cast<size_t>(base + (4 << extra) * (extra ? 1 : 2))) {
                base += (4 << extra) * (extra ? 1 : 2);
                symbol += extra ? 4 : 8;
                ++extra;
            }
            const int step = 1 << extra;
            const int index = static_cast<int>(length - base) / step;
            put_code(symbol + index);
            if (extra) put(static_cast<uint32_t>(length - base - index * step), extra);
        }
        // Distances 1 to 4 have a code each; then each extra bit doubles two codes' span.
        int code = 0, base = 1, extra = 0;
        while (distance >= static_cast<size_t>(base + (2 << extra) * (extra ? 1 : 2))) {
            base += (2 << extra) * (extra ? 1 : 2);
            code += extra ? 2 : 4;
            ++extra;
        }
        const int step = 1 << extra;
        const int index = static_cast<int>(distance - base) / step;
        put(distance_codes[code + index], 5);
        if (extra) put(static_cast<uint32_t>(distance - base - index * step), extra);
    }
};

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk is its length, type, data and the CRC of type and data: opened
// with a length to come, and closed once its data is in `out`.
void close_chunk(std::vector<uint8_t>& out, size_t length_at) {
    const size_t length = out.size() - length_at - 8;
    for (int i = 0; i < 4; ++i) out[length_at + i] = static_cast<uint8_t>(length >> (24 - 8 * i));
    const uint8_t* type = out.data() + length_at + 4;
    put_u32(out, static_cast<uint32_t>(crc32(0, type, static_cast<uInt>(length + 4))));
}

size_t open_chunk(std::vector<uint8_t>& out, const char* type) {
    const size_t at = out.size();
    out.insert(out.end(), 4, 0);
    out.insert(out.end(), type, type + 4);
    return at;
}

// The file's bytes, and in `used` every bit that a pixel sets.
std::vector<uint8_t> png_file(const uint8_t* pixels, int width, int height, const uint32_t* palette,
                              int colours, uint8_t& used) {
    const int depth = bit_depth(colours);
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> png(signature, signature + 8);
    size_t chunk = open_chunk(png, "IHDR");
    put_u32(png, static_cast<uint32_t>(width));
    put_u32(png, static_cast<uint32_t>(height));
    png.insert(png.end(), {static_cast<uint8_t>(depth), 3, 0, 0, 0});   // palette indices, no interlace
    close_chunk(png, chunk);
    chunk = open_chunk(png, "PLTE");
    for (int i = 0; i < colours; ++i)
        png.insert(png.end(), {static_cast<uint8_t>(palette[i] >> 16), static_cast<uint8_t>(palette[i] >> 8),
                               static_cast<uint8_t>(palette[i])});
    close_chunk(png, chunk);

    // Each row starts with filter type 0: the indices as they are.
    const size_t row = 1 + (static_cast<size_t>(width) * depth + 7) / 8;
    const size_t size = row * height;
    const auto raw = std::make_unique_for_overwrite<uint8_t[]>(size);   // every byte is written below
    used = depth < 8 ? 0 : 0xFF;   // eight-bit pixels are copied, not looked at
    for (int y = 0; y < height; ++y) {
        uint8_t* line = raw.get() + row * y;
        const uint8_t* source = pixels + static_cast<size_t>(y) * width;
        line[0] = 0;
        if (depth < 8) used |= pack_row(source, width, depth, line + 1);
        else std::memcpy(line + 1, source, static_cast<size_t>(width));
    }
    chunk = open_chunk(png, "IDAT");
    png.insert(png.end(), {0x78, 0x01});   // deflate, 32 KB window, no dictionary
    const auto compressed = std::make_unique_for_overwrite<uint8_t[]>(ScreenDeflate::bound(size));
    const size_t length = ScreenDeflate::compress(compressed.get(), raw.get(), size, row);
    png.insert(png.end(), compressed.get(), compressed.get() + length);
    put_u32(png, static_cast<uint32_t>(adler32(1, raw.get(), static_cast<uInt>(size))));
    close_chunk(png, chunk);
    close_chunk(png, open_chunk(png, "IEND"));
    return png;
}

}  // namespace

bool write_indexed_png(const std::string& path, const uint8_t* pixels, int width, int height,
                       const uint32_t* palette, int colours) {
    if (width <= 0 || height <= 0 || colours < 1 || colours > 256) {
        errno = EINVAL;
        return false;
    }
    const size_t count = static_cast<size_t>(width) * height;
    // An index past the palette would make a file that readers refuse; only
    // a picture whose pixels set bits past the palette's can hold one.
    uint8_t used = 0;
    const std::vector<uint8_t> png = png_file(pixels, width, height, palette, colours, used);
    if (used >= colours && *std::max_element(pixels, pixels + count) >= colours) {
        errno = EINVAL;
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    int error = std::fwrite(png.data(), 1, png.size(), file) == png.size() ? 0 : errno;
    // A full disk often shows only when the last buffer goes out.
    if (std::fflush(file) != 0 && !error) error = errno;
    if (std::fclose(file) != 0 && !error) error = errno;
    errno = error;
    return error == 0;
}

bool read_indexed_png(const std::string& path, std::vector<uint8_t>& pixels, int& width, int& height) {
    File file(path, "rb");
    if (!file.handle) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.handle);
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) png_read_row(png, pixels.data() + static_cast<size_t>(y) * width, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace pc
