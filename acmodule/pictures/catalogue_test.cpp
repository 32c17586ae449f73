#include "pictures/catalogue.h"

#include <map>
#include <set>
#include <string>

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

class Catalogue : public PictureSurface {};

// Offsets move every point and nothing else, the colour comes back, and the
// font left in force is the one the class of the last label names.
TEST_F(Catalogue, EveryPictureMovesWholeKeepsTheColourAndLeavesItsLastClass) {
    for (const CatalogueEntry& e : picture_catalogue) {
        // In every mode, also those whose pages draw another variant.
        for (int16_t mode : PAGE_MODES) {
            SCOPED_TRACE(std::string(e.name) + " in mode " + std::to_string(mode));
            use_page_mode(mode);
            const std::vector<DrawCall> at_origin = record(e.routine, 0, 0);
            ASSERT_FALSE(at_origin.empty());
            const int16_t size_class = size_class_left(at_origin);
            if (size_class != 0) {
                const int16_t height = pc::font_height();
                select_font(size_class);
                EXPECT_EQ(pc::font_height(), height);
            }
            const int16_t offsets[][2] = {{-50, 20}, {37, -23}};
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

TEST(CatalogueNames, EachPictureOnceUnderItsOwnName) {
    std::set<std::string> names;
    std::set<Illustration> routines;
    for (const CatalogueEntry& e : picture_catalogue) {
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_TRUE(routines.insert(e.routine).second) << e.name;
        EXPECT_EQ(find_picture(e.routine), &e) << e.name;
    }
}

}  // namespace
