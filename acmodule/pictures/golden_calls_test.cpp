// Every picture's drawing calls, in design units, in each display mode,
// against tests/golden/pictures.txt: a label moved by one unit or a line
// made one unit shorter changes its line even where no pixel moves.
#include <string>
#include <vector>

#include "golden_file.h"
#include "pictures/picture_test_support.h"

namespace {

class GoldenPictures : public PictureSurface {};

TEST_F(GoldenPictures, CallsMatchTheCommittedHashes) {
    golden::Entries actual;
    for (int i = 0; i < picture_catalogue_count; ++i) {
        const CatalogueEntry& entry = picture_catalogue[i];
        std::string hashes;
        for (int16_t mode : PAGE_MODES) {
            use_page_mode(mode);
            golden::Hash hash;
            for (const DrawCall& call : record(entry.routine, entry.dx, entry.dy)) {
                hash.add(call.routine);
                hash.add(call.text);
                for (int16_t arg : call.args) hash.add_number(arg);
            }
            hashes += (hashes.empty() ? "" : " ") + hash.hex();
        }
        actual[std::string(entry.name) + "@" + std::to_string(entry.dx) + "," + std::to_string(entry.dy)] =
            hashes;
    }
    golden::check_against(std::string(ACM_SOURCE_DIR) + "/tests/golden/pictures.txt",
                          "# picture@offset, then its calls in modes 6 8 16 18: written by tools/update-golden\n",
                          actual);
}

}  // namespace
