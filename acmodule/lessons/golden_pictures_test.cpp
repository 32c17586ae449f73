// Every picture's drawing calls at the offset its pages draw it, in design
// units, in each display mode, against tests/golden/pictures.txt: a label
// moved by one unit or a line made one unit shorter changes its line even
// where no pixel moves.
#include <string>
#include <vector>

#include "golden_file.h"
#include "lessons/page_test_support.h"
#include "pictures/picture_test_support.h"

namespace {

class GoldenPictures : public PictureSurface {};

TEST_F(GoldenPictures, CallsMatchTheCommittedHashes) {
    golden::Entries actual;
    for (const PictureCall& picture : pictures_as_drawn()) {
        const CatalogueEntry* entry = find_picture(picture.routine);
        ASSERT_NE(entry, nullptr);
        std::string hashes;
        for (int16_t mode : PAGE_MODES) {
            use_page_mode(mode);
            golden::Hash hash;
            for (const DrawCall& call : record(picture.routine, picture.dx, picture.dy)) {
                hash.add(call.routine);
                hash.add(call.text);
                for (int16_t arg : call.args) hash.add_number(arg);
            }
            hashes += (hashes.empty() ? "" : " ") + hash.hex();
        }
        actual[std::string(entry->name) + "@" + std::to_string(picture.dx) + "," + std::to_string(picture.dy)] =
            hashes;
    }
    golden::check_against(std::string(ACM_SOURCE_DIR) + "/tests/golden/pictures.txt",
                          "# picture@offset, then its calls in modes 6 8 16 18: written by tools/update-golden\n",
                          actual);
}

}  // namespace
