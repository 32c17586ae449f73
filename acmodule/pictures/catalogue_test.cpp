#include "pictures/catalogue.h"

#include <map>
#include <set>

#include "lessons/page_table.h"
#include "pictures/picture_test_support.h"

namespace {

// How many leading arguments of each drawing call are points (x, y pairs);
// the rest are sizes, colours, size classes and patterns.
const std::map<std::string, int> point_arguments = {
    {"draw_panel", 4},      {"draw_line", 4},       {"draw_box", 4},
    {"draw_ellipse", 4},    {"draw_arc", 6},        {"draw_label", 2},
    {"fill_area", 2},       {"draw_resistor_v", 2}, {"draw_resistor_h", 2},
    {"draw_capacitor_h", 2}, {"draw_inductor_v", 2}, {"draw_inductor_h", 2},
    {"draw_ground", 2},     {"draw_amplifier", 2},  {"draw_voltmeter", 2},
};

std::vector<DrawCall> shifted(std::vector<DrawCall> calls, int16_t dx, int16_t dy) {
    for (DrawCall& call : calls) {
        const auto points = point_arguments.find(call.routine);
        if (points == point_arguments.end()) {
            ADD_FAILURE() << "a picture calls " << call.routine;
            continue;
        }
        for (int i = 0; i < points->second; ++i)
            call.args[i] = static_cast<int16_t>(call.args[i] + (i % 2 == 0 ? dx : dy));
    }
    return calls;
}

// One line per call, for messages that show where two recordings part.
std::vector<std::string> described(const std::vector<DrawCall>& calls) {
    std::vector<std::string> lines;
    for (const DrawCall& call : calls) {
        std::string line = call.routine + "(";
        if (!call.text.empty()) line += "\"" + call.text + "\", ";
        for (size_t i = 0; i < call.args.size(); ++i)
            line += (i ? ", " : "") + std::to_string(call.args[i]);
        lines.push_back(line + ")");
    }
    return lines;
}

// The size class select_font was last asked for; 0 when nothing asked.
int16_t size_class_left(const std::vector<DrawCall>& calls) {
    int16_t size_class = 0;
    for (const DrawCall& call : calls) {
        if (call.routine == "draw_label") size_class = call.args[2];
        if (call.routine == "draw_voltmeter") size_class = 2;   // its reading
    }
    return size_class;
}

bool draws_on(const CatalogueEntry& entry, int16_t page) {
    for (int16_t p : entry.pages)
        if (p == page) return true;
    return false;
}

class Catalogue : public PictureSurface {};

// Offsets move every point and nothing else, the colour comes back, and the
// last label leaves the class the catalogue records.
TEST_F(Catalogue, EveryPictureMovesWholeKeepsTheColourAndLeavesItsSizeClass) {
    for (int i = 0; i < picture_catalogue_count; ++i) {
        const CatalogueEntry& e = picture_catalogue[i];
        // In every mode, also those whose pages draw another variant.
        for (int16_t mode : PAGE_MODES) {
            SCOPED_TRACE(std::string(e.name) + " in mode " + std::to_string(mode));
            use_page_mode(mode);
            const std::vector<DrawCall> at_origin = record(e.routine, 0, 0);
            ASSERT_FALSE(at_origin.empty());
            EXPECT_EQ(size_class_left(at_origin), e.size_class);
            if (e.size_class != 0) {
                // The font in force is the one that class names.
                const int16_t height = pc::font_height();
                select_font(e.size_class);
                EXPECT_EQ(pc::font_height(), height);
            }
            const int16_t offsets[][2] = {{e.dx, e.dy}, {37, -23}};
            for (const auto& offset : offsets) {
                pc::set_color(11);
                const int16_t colour_before = pc::get_color();
                const std::vector<DrawCall> moved = record(e.routine, offset[0], offset[1]);
                EXPECT_EQ(pc::get_color(), colour_before);
                EXPECT_EQ(described(moved), described(shifted(at_origin, offset[0], offset[1])))
                    << "at (" << offset[0] << ", " << offset[1] << ")";
            }
        }
    }
}

// A page leaves class 4 selected for the next page's text: either its last
// picture does, or the page selects it again.
TEST_F(Catalogue, PagesWhosePicturesEndOnAnotherClassResetTheFont) {
    std::set<int16_t> listed;
    for (int p = 0; p < picture_page_count; ++p) {
        const PicturePage& page = picture_pages[p];
        listed.insert(page.page);
        for (int16_t mode : PAGE_MODES) {
            SCOPED_TRACE("page " + std::to_string(page.page) + " in mode " + std::to_string(mode));
            int16_t size_class = 4;
            int pictures = 0;
            for (int i = 0; i < picture_catalogue_count; ++i) {
                const CatalogueEntry& e = picture_catalogue[i];
                if (!draws_on(e, page.page) || (e.modes & mode_set_of(mode)) == 0) continue;
                ++pictures;
                if (e.size_class != 0) size_class = e.size_class;
            }
            EXPECT_GT(pictures, 0) << "no picture in this mode";
            if (size_class != 4) {
                EXPECT_TRUE(page.font_reset) << "leaves class " << size_class;
            }
        }
    }
    for (int i = 0; i < picture_catalogue_count; ++i) {
        for (int16_t page : picture_catalogue[i].pages) {
            if (page == 0) continue;
            EXPECT_EQ(listed.count(page), 1u) << picture_catalogue[i].name << " on " << page;
        }
    }
}

// The lesson pages draw exactly the catalogue's pictures, in its order, with
// its offsets, and reset the font where it says.
TEST_F(Catalogue, LessonPagesDrawTheCataloguedPictures) {
    std::map<int16_t, bool> font_reset;
    for (int p = 0; p < picture_page_count; ++p)
        font_reset[picture_pages[p].page] = picture_pages[p].font_reset;
    for (const PageRow& row : page_table) {
        if (row.kind != PageKind::lesson) continue;
        for (int16_t mode : PAGE_MODES) {
            SCOPED_TRACE("page " + std::to_string(row.page) + " in mode " + std::to_string(mode));
            std::vector<PictureCall> expected;
            for (int i = 0; i < picture_catalogue_count; ++i) {
                const CatalogueEntry& e = picture_catalogue[i];
                if (draws_on(e, row.page) && (e.modes & mode_set_of(mode)) != 0)
                    expected.push_back({e.routine, e.dx, e.dy});
            }
            std::vector<PictureCall> drawn;
            for (const PictureCall& call : pictures_for_mode(row, mode).calls)
                if (call.routine) drawn.push_back(call);
            ASSERT_EQ(drawn.size(), expected.size());
            for (size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_EQ(drawn[i].routine, expected[i].routine) << "picture " << i;
                EXPECT_EQ(drawn[i].dx, expected[i].dx) << "picture " << i;
                EXPECT_EQ(drawn[i].dy, expected[i].dy) << "picture " << i;
            }
        }
        if (font_reset.count(row.page)) {
            EXPECT_EQ(row.font_reset, font_reset[row.page]) << row.page;
        }
    }
}

}  // namespace
