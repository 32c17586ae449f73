#include "snapshot.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "raster.h"
#include "snapshot_test_support.h"

namespace {

std::string temp_folder() {
    char pattern[] = "/tmp/acm-snapshot-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

// Each picture is packed at the fewest bits that hold its palette and its
// pixels, and decodes back index by index: distinct values everywhere make
// a swap or a skipped pixel visible, and odd widths end rows in part of a
// byte.
TEST(Snapshot, DecodesBackIndexByIndexAtTheFewestBitsAPixel) {
    struct Case {
        int width, height, colours, values;
        int depth;   // bits a pixel in the file
    };
    const Case cases[] = {
        {37, 11, 16, 16, 4}, {640, 3, 16, 16, 4}, {37, 5, 2, 2, 1}, {33, 4, 2, 2, 1}, {720, 2, 2, 2, 1},
        {9, 3, 4, 4, 2},     {21, 3, 256, 256, 8}, {1, 1, 16, 1, 4},
    };
    uint32_t palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint32_t>(i * 0x010203);
    const std::string folder = temp_folder();
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels(static_cast<size_t>(c.width) * c.height);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>((i * 7 + i / c.width) % c.values);
        const std::string path = folder + "/picture.png";
        ASSERT_TRUE(pc::write_indexed_png(path, pixels.data(), c.width, c.height, palette, c.colours));
        std::ifstream file(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(bytes[24], c.depth) << c.width << " wide, " << c.colours << " colours";   // IHDR's bit depth
        std::vector<uint8_t> read;
        int read_width = 0, read_height = 0;
        ASSERT_TRUE(pc::read_indexed_png(path, read, read_width, read_height));
        EXPECT_EQ(read_width, c.width);
        EXPECT_EQ(read_height, c.height);
        EXPECT_EQ(read, pixels) << c.width << " wide, " << c.colours << " colours";
    }
    // Packing would cut an index past the palette down to a wrong one; such a
    // picture is refused, as libpng refuses it unpacked.
    std::vector<uint8_t> past(64, 3);
    past[40] = 17;
    EXPECT_FALSE(pc::write_indexed_png(folder + "/past.png", past.data(), 8, 8, palette, 16));
    std::vector<uint8_t> read;
    int read_width = 0, read_height = 0;
    std::ofstream(folder + "/broken.png") << "not a picture";
    EXPECT_FALSE(pc::read_indexed_png(folder + "/broken.png", read, read_width, read_height));
    EXPECT_FALSE(pc::read_indexed_png(folder + "/missing.png", read, read_width, read_height));
}

// A full disk fails inside libpng's row writes, whose error path jumps back
// over the writer (the sanitizer build finds what that jump leaks).
TEST(Snapshot, AFullDiskFailsTheWriteWithItsReason) {
    const int width = 640, height = 480;
    std::vector<uint8_t> noise(width * height);
    uint32_t state = 1;
    for (uint8_t& pixel : noise) pixel = static_cast<uint8_t>((state = state * 1103515245u + 12345u) >> 28);
    uint32_t palette[16] = {};
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    errno = 0;
    EXPECT_FALSE(pc::write_indexed_png(full, noise.data(), width, height, palette, 16));
    EXPECT_EQ(errno, ENOSPC);
    errno = 0;
    EXPECT_FALSE(pc::write_indexed_png(full, noise.data(), 1, 1, palette, 16)) << "a picture of one pixel";
    EXPECT_EQ(errno, ENOSPC);
    close(full);
}

TEST(Snapshot, ScreensAreNumberedAndTextScreensGetTheirLines) {
    std::string folder = temp_folder();
    pc::set_adapter(pc::Adapter::ega);
    ASSERT_TRUE(pc::set_video_mode(16));
    pc::set_color(12);
    pc::set_pixel(5, 6);
    pc::set_snapshot_folder(folder);
    pc::take_snapshot();
    ASSERT_TRUE(pc::set_video_mode(pc::MODE_TEXT_COLOUR));
    pc::text_cells()[0] = pc::Cell{'O', 0x0E};
    pc::text_cells()[1] = pc::Cell{'K', 0x0E};
    pc::take_snapshot();
    pc::set_snapshot_folder("");

    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(pc::read_indexed_png(folder + "/0001.png", pixels, width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 350);
    EXPECT_EQ(pixels[6 * 640 + 5], 12);
    ASSERT_TRUE(pc::read_indexed_png(folder + "/0002.png", pixels, width, height));
    EXPECT_EQ(height, 350);
    std::ifstream text(folder + "/0002.txt");
    std::string first;
    std::getline(text, first);
    EXPECT_EQ(first.size(), 80u);
    EXPECT_EQ(first.substr(0, 3), "OK ");
    std::ifstream none(folder + "/0001.txt");
    EXPECT_FALSE(none.good()) << "graphics screens get no text file";
}

}  // namespace
