#include "pictures/catalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "display/design_units.h"
#include "pictures/picture_test_support.h"
#include "platform/language.h"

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

class Catalogue : public PictureSurface {
protected:
    // The screen a picture paints on the cleared working area, and its calls.
    static std::vector<uint8_t> painted(Illustration picture, std::vector<DrawCall>& calls) {
        clear_text_area();
        calls.clear();
        record_draw_calls(&calls);
        draw_picture({picture, 0, 0});
        record_draw_calls(nullptr);
        return pixels();
    }
};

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

// A made-up language "xx" that translates some of pic_noise_spectra's labels:
// its first "Noise" but not its second, its ENERGY but not that of the noise
// bands, and FREQUENCY only under the shared context labels once had.
const char* const one_line[] = {""};
const pc::Translation xx_messages[] = {
    {"label\4FREQUENCY", "FREQUENZ", one_line, 1},
    {"label pic_noise_spectra\4ENERGY", "ENERGIE", one_line, 1},
    {"label pic_noise_spectra\4Noise", "Rauschen", one_line, 1},
};
const pc::Catalogue xx = {"xx", xx_messages};

// Whether two screens differ where a recorded label stands, its cell as
// wide as the wider of its English and `shown`.
bool differ_at(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const DrawCall& label,
               const char* shown) {
    select_font(label.args[2]);
    const int16_t x = to_screen_x(label.args[0]), y = to_screen_y(label.args[1]);
    const int16_t wide = std::max(pc::text_extent(label.text), pc::text_extent(shown));
    const int16_t width = pc::video_config().width;
    for (int16_t py = y; py < y + pc::font_height(); ++py)
        for (int16_t px = x; px < x + wide; ++px) {
            const size_t i = static_cast<size_t>(py) * width + px;
            if (i < a.size() && a[i] != b[i]) return true;
        }
    return false;
}

// Each label is looked up by the picture that draws it, and a second label
// of the same English in one picture by its order: what the catalogue lacks
// for that picture shows in English, whatever it has for another.
TEST_F(Catalogue, ALabelIsTranslatedAsItsPicturesOwnElseShownInEnglish) {
    pc::add_catalogue(xx);
    const struct {
        Illustration picture;
        std::vector<std::string> translated;   // the labels' messages and English, "MESSAGE|ENGLISH"
    } cases[] = {
        {pic_noise_spectra, {"label pic_noise_spectra|ENERGY", "label pic_noise_spectra|Noise"}},
        {pic_white_noise_bands, {}},
        {pic_pink_noise_bands, {}},
    };
    // In VGA, where no two labels' cells meet.
    use_page_mode(MODE_VGA);
    for (const auto& c : cases) {
        SCOPED_TRACE(find_picture(c.picture)->name);
        pc::set_language("en");
        std::vector<DrawCall> calls, translated_calls;
        const std::vector<uint8_t> english = painted(c.picture, calls);
        ASSERT_TRUE(pc::set_language("xx"));
        const std::vector<uint8_t> shown = painted(c.picture, translated_calls);
        pc::set_language("en");
        EXPECT_EQ(translated_calls, calls);   // recorded in English either way
        size_t changed = 0;
        for (const DrawCall& call : calls) {
            if (call.routine != "draw_label") continue;
            const std::string key = call.message + "|" + call.text;
            const bool translated = std::find(c.translated.begin(), c.translated.end(), key) != c.translated.end();
            const char* text = translated ? (call.text == "Noise" ? "Rauschen" : "ENERGIE") : call.text.c_str();
            EXPECT_EQ(differ_at(english, shown, call, text), translated) << key;
            changed += translated;
        }
        EXPECT_EQ(changed, c.translated.size());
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
