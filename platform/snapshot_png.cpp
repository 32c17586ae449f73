// snapshot_png - the indexed-colour PNG codec of the snapshots, on libpng.
// The browser build has its own writer (snapshot_png_web.cpp).
#include <png.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "file_write.h"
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

// Where the writer's bytes go; the first failure's errno is kept for the
// message, since libpng's own error text names no cause.
struct WriteSink {
    int fd;
    int error;
};

void on_png_write(png_structp png, png_bytep bytes, png_size_t count) {
    WriteSink* sink = static_cast<WriteSink*>(png_get_io_ptr(png));
    if (!write_all(sink->fd, bytes, count)) {
        sink->error = errno;
        png_error(png, "write failed");
    }
}

// Every write goes straight to the file: there is nothing to flush.
void on_png_flush(png_structp) {}

// The fewest bits a pixel that hold every index of the picture and of the
// palette: 1, 2 or 4 bits for the two- and sixteen-colour screens, which
// is what keeps a snapshot quick to compress.
int bit_depth(const uint8_t* pixels, size_t count, int colours) {
    uint64_t used = static_cast<uint64_t>(colours - 1);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, pixels + i, sizeof eight);
        used |= eight;
    }
    for (; i < count; ++i) used |= pixels[i];
    for (int shift : {32, 16, 8}) used |= used >> shift;
    for (int depth : {1, 2, 4})
        if ((used & 0xFF) < (1u << depth)) return depth;
    return 8;
}

// One row packed at `depth` bits a pixel, the leftmost in the high bits;
// no pixel holds more bits than that.
void pack_row(const uint8_t* pixels, int width, int depth, png_byte* packed) {
    int x = 0, at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight pixels a step, as one 64-bit word whose first byte is the leftmost pixel.
        for (; (depth == 1 || depth == 4) && x + 8 <= width; x += 8) {
            uint64_t eight;
            std::memcpy(&eight, pixels + x, sizeof eight);
            if (depth == 1) {
                packed[at++] = static_cast<png_byte>((eight * 0x8040201008040201ull) >> 56);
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
        for (int i = 0; i < per_byte; ++i) byte = (byte << depth) | (x + i < width ? pixels[x + i] : 0);
        packed[at] = static_cast<png_byte>(byte);
    }
}

// The libpng part of the writer.  libpng reports errors by longjmp back to
// the setjmp here, which skips destructors: nothing below holds one (the
// caller owns the row buffer).
bool write_png_stream(int fd, const uint8_t* pixels, int width, int height, const uint32_t* palette,
                      int colours, int depth, png_byte* row) {
    png_color entries[256];
    for (int i = 0; i < colours; ++i)
        entries[i] = png_color{static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                               static_cast<png_byte>(palette[i])};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        errno = ENOMEM;
        return false;
    }
    WriteSink sink{fd, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        errno = sink.error ? sink.error : EIO;
        return false;
    }
    png_set_write_fn(png, &sink, on_png_write, on_png_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, entries, colours);
    // Screens are long runs of few colours: the fastest level packs them
    // nearly as small as the default does, in a fraction of the time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = pixels + static_cast<size_t>(y) * width;
        if (depth < 8) pack_row(source, width, depth, row);
        png_write_row(png, depth < 8 ? row : const_cast<png_bytep>(source));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_indexed_png(int fd, const uint8_t* pixels, int width, int height, const uint32_t* palette,
                       int colours) {
    if (width <= 0 || height <= 0 || colours < 1 || colours > 256) {
        errno = EINVAL;
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(width));
    const int depth = bit_depth(pixels, static_cast<size_t>(width) * height, colours);
    return write_png_stream(fd, pixels, width, height, palette, colours, depth, row.data());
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
