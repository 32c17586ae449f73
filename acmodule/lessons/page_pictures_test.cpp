// The pictures as the page table has the pages draw them.
#include <set>
#include <string>

#include "lessons/page_table.h"
#include "lessons/page_test_support.h"
#include "pictures/picture_test_support.h"

namespace {

class PagePictures : public PictureSurface {};

// Every picture a page draws is catalogued, and every catalogued picture is
// drawn by some page.
TEST_F(PagePictures, PagesDrawEveryCataloguedPictureAndNoOther) {
    std::set<Illustration> drawn;
    for (const PictureCall& call : pictures_as_drawn()) {
        EXPECT_NE(find_picture(call.routine), nullptr) << "a page draws a picture the catalogue lacks";
        drawn.insert(call.routine);
    }
    for (const CatalogueEntry& e : picture_catalogue) EXPECT_EQ(drawn.count(e.routine), 1u) << e.name;
}

// A lesson page leaves class 4 selected for the next page's text: either
// its last picture does, or the page selects it again.
TEST_F(PagePictures, PagesWhosePicturesEndOnAnotherClassResetTheFont) {
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::lesson) continue;
        for (int16_t mode : PAGE_MODES) {
            SCOPED_TRACE("page " + std::to_string(row.page) + " in mode " + std::to_string(mode));
            use_page_mode(mode);
            int16_t size_class = LESSON_SIZE_CLASS;
            for (const PictureCall& call : pictures_drawn(row, mode)) {
                const int16_t left = size_class_left(record(call.routine, call.dx, call.dy));
                if (left != 0) size_class = left;
            }
            if (size_class != LESSON_SIZE_CLASS) {
                EXPECT_TRUE(row.font_reset) << "leaves class " << size_class;
            }
        }
    }
}

}  // namespace
