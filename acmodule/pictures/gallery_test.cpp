// Writes every picture in every display mode as a PNG into the folder named
// by ACM_PICTURE_GALLERY, for looking at them; skipped when it is not set.
#include <cstdlib>

#include "pictures/picture_test_support.h"
#include "platform/snapshot.h"

namespace {

class Gallery : public PictureSurface {};

TEST_F(Gallery, WritesEveryPictureInEveryMode) {
    const char* folder = std::getenv("ACM_PICTURE_GALLERY");
    if (!folder) GTEST_SKIP() << "set ACM_PICTURE_GALLERY to a folder to write the pictures";
    for (const CatalogueEntry& e : picture_catalogue) {
        for (int16_t mode : PAGE_MODES) {
            use_page_mode(mode);
            e.routine(0, 0);
            const pc::Frame frame = pc::compose_frame(false);
            const std::string path =
                std::string(folder) + "/" + e.name + "_" + std::to_string(mode) + ".png";
            EXPECT_TRUE(pc::write_indexed_png(path, frame.pixels, frame.width, frame.height,
                                              frame.palette, frame.colours))
                << path;
        }
    }
}

}  // namespace
