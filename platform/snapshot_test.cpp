#include "snapshot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "raster.h"

namespace {

std::string temp_folder() {
    char pattern[] = "/tmp/acm-snapshot-XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

TEST(Snapshot, DecodesBackIndexByIndex) {
    // Distinct values everywhere make a swap or a skipped pixel visible.
    const int width = 37, height = 11;
    std::vector<uint8_t> pixels(width * height);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 7 + i / width) % 16);
    uint32_t palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = static_cast<uint32_t>(i * 0x111111);
    std::string folder = temp_folder();
    std::string path = folder + "/picture.png";
    ASSERT_TRUE(pc::write_indexed_png(path, pixels.data(), width, height, palette, 16));
    std::vector<uint8_t> read;
    int read_width = 0, read_height = 0;
    ASSERT_TRUE(pc::read_indexed_png(path, read, read_width, read_height));
    EXPECT_EQ(read_width, width);
    EXPECT_EQ(read_height, height);
    EXPECT_EQ(read, pixels);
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
    errno = 0;
    EXPECT_FALSE(pc::write_indexed_png("/dev/full", noise.data(), width, height, palette, 16));
    EXPECT_EQ(errno, ENOSPC);
    errno = 0;
    EXPECT_FALSE(pc::write_indexed_png("/dev/full", noise.data(), 1, 1, palette, 16)) << "failing only at the close";
    EXPECT_EQ(errno, ENOSPC);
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
