// snapshot_png - the indexed-colour PNG writer of the snapshots and plots, on
// libpng; the browser build has its own (snapshot_png_web.cpp).
#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "png_rows.h"
#include "file_write.h"
#include "snapshot.h"

namespace pc {
namespace {

// A failure is reported by the result alone: no message on standard error.
void on_png_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_png_warning(png_structp, png_const_charp) {}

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

// The libpng part of the writer.  libpng reports errors by longjmp back to
// the setjmp here, which skips destructors: nothing below holds one (the
// caller owns the row buffer).
bool write_png_stream(int fd, const uint8_t* pixels, int width, int height, const uint32_t* palette,
                      int colours, int depth, png_byte* row) {
    uint8_t rgb[3 * 256];
    png_palette_bytes(palette, colours, rgb);
    png_color entries[256];
    for (int i = 0; i < colours; ++i) entries[i] = png_color{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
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
        if (depth < 8) pack_png_row(source, width, depth, row);
        png_write_row(png, depth < 8 ? row : const_cast<png_bytep>(source));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool write_indexed_png(int fd, const uint8_t* pixels, int width, int height, const uint32_t* palette,
                       int colours) {
    const int depth = png_bit_depth(pixels, width, height, colours);
    if (!depth) return false;
    std::vector<png_byte> row(static_cast<size_t>(width));
    return write_png_stream(fd, pixels, width, height, palette, colours, depth, row.data());
}

}  // namespace pc
